#include "windows/settings/form7.h"

#include "costing/tallies.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"
#include "windows/settings/form33.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm7* Form7 = nullptr;

namespace {

constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 160;
constexpr int kFieldWidth = 200;

}  // namespace

TForm7::TForm7(forms::TComponent* owner) : forms::TForm(owner, "TForm7", "Form7") {
    setCaption("Form7");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 390, 330);

    const forms::layout::Builder ui(*this);
    auto field = [&](forms::TLabel*& label, const char* labelName, const char* caption, int top) {
        label = ui.label(this, labelName, caption, kLabelLeft, top + 3);
        label->setFontColor(forms::clRed);
    };
    field(Label1, "Label1", "Stock *:", 16);
    Edit1 = ui.edit(this, "Edit1", kFieldLeft, 16, kFieldWidth);
    ui.label(this, "Label7", "Please do not add the size or density in the edit box", kLabelLeft, 42);
    ui.label(this, "Label8", "above, as this is processed separately.", kLabelLeft, 56);
    field(Label2, "Label2", "Cost per 1000 *:", 78);
    Edit2 = ui.edit(this, "Edit2", kFieldLeft, 78, kFieldWidth);
    field(Label3, "Label3", "Size *:", 106);
    ComboBox1 = ui.combo(this, "ComboBox1", kFieldLeft, 106, kFieldWidth);
    field(Label4, "Label4", "Impressions per Hour *:", 134);
    Edit3 = ui.edit(this, "Edit3", kFieldLeft, 134, kFieldWidth);
    field(Label5, "Label5", "Density (gsm) *:", 162);
    Edit4 = ui.edit(this, "Edit4", kFieldLeft, 162, kFieldWidth);
    ui.label(this, "Label9", "Please note paper density is entered as grams per", kLabelLeft, 190);
    ui.label(this, "Label10", "sq metre. To calculate this from imperial basic weights", kLabelLeft, 204);
    Label11 = ui.label(this, "Label11", "Please Click Here.", kLabelLeft, 218);
    Label11->setFontColor(forms::clNavy);
    Label11->setCursor(forms::TCursor::crHandPoint);
    ui.label(this, "Label13", "* Mandatory Fields", kLabelLeft, 246)->setFontColor(forms::clRed);
    Label6 = ui.label(this, "Label6", "", 200, 246);
    Label12 = ui.label(this, "Label12", "", 260, 246);
    Label6->setVisible(false);
    Label12->setVisible(false);

    Button1 = ui.button(this, "Button1", "OK", 200, 268);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 285, 268);
    Button2->setCancel(true);
    Edit1->setTabOrder(0);
    wire();
}

void TForm7::wire() {
    Button1->OnClick = forms::handler(this, &TForm7::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm7::Button2Click);
    ComboBox1->OnChange = forms::handler(this, &TForm7::ComboBox1Change);
    Label11->OnClick = forms::handler(this, &TForm7::Label11Click);
}

void TForm7::Button1Click(forms::TObject*) {
    using namespace item_dialog;
    const std::string description = Edit1->Text();
    std::string refusal;
    if (description.empty()) {
        std::string field = Label1->Caption();
        field.resize(field.size() > 2 ? field.size() - 2 : 0);
        refusal = "Please add a value for " + field;
    } else if (isUnchosen(description) || !startup::storable(description)) {
        // "#" or a line break would end the list or shift every later line of the settings file.
        refusal = invalidInput(*Label1, 2);
    } else if (isUnchosen(ComboBox1->Text()) || !startup::storableValue(ComboBox1->Text())) {
        refusal = invalidInput(*Label3, 2);
    } else if (!rtl::isNumberText(Edit2->Text())) {
        refusal = invalidInput(*Label2, 2);
    } else if (!rtl::isNumberText(Edit4->Text())) {
        refusal = invalidInput(*Label5, 2);
    } else if (!rtl::isWholeNumberText(Edit3->Text())) {
        refusal = invalidInput(*Label4, 2);
    }
    if (!refusal.empty()) {
        refuse(refusal);
        return;
    }
    if (!zeroCostAccepted(Edit2->Text())) return;
    setModalResult(forms::mrOk);
}

void TForm7::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

void TForm7::ComboBox1Change(forms::TObject*) {
    if (ComboBox1->ItemIndex() < 0) item_dialog::refuse("Invalid Input for Size");
}

void TForm7::Label11Click(forms::TObject*) {
    TForm33& calculator = *Form33;
    calculator.Edit1->setText("");
    calculator.Edit2->setText("");
    calculator.Edit4->setText("");
    calculator.Edit3->setText("500");
    if (calculator.ShowModal() == forms::mrOk) calculator.OKroutine();
}

void TForm7::OKroutine() {
    TForm4& settings = *Form4;
    TForm9& costs = *Form9;
    const std::string description = Edit1->Text();
    Edit2->setText(rtl::MoneyText(Edit2->Text()));
    const std::string cost = Edit2->Text();
    const std::string size = ComboBox1->Text();
    const std::string impressions = Edit3->Text();
    const std::string density = Edit4->Text();
    const std::string name = description + " " + density + "gsm " + size;

    const item_dialog::ItemLists lists{
        settings.ListBox1,
        {settings.ListBox1a, settings.ListBox1b, settings.ListBox1c, settings.ListBox1d, settings.ListBox1e},
        {settings.ComboBox10, costs.ComboBox5}};
    const std::vector<std::string> values = {description, cost, size, impressions, density};
    const std::vector<std::string> row = {name, cost, size, impressions};
    if (Caption() == "Add Stock Detail") {
        item_dialog::appendItem(lists, name, values);
        item_dialog::appendGridRow(*costs.StringGrid2, row);
    } else if (Caption() == "Edit Stock Detail") {
        const int i = item_dialog::editedIndex(OpenerLabel()->Caption(), *settings.ListBox1, *costs.StringGrid2);
        if (i >= 0) {
            item_dialog::replaceItem(lists, i, name, values);
            if (!DefaultMarker()->Caption().empty()) {
                settings.ComboBox10->setText(name);
                costs.ComboBox5->setText(name);
            }
            item_dialog::setGridRow(*costs.StringGrid2, i + 1, row);
        }
    }
    // Only an open job sheet has slots to price; the empty slots of no sheet are no numbers.
    if (Form1->JobSheetOpen) costing::e_tally_5("g");
    startup::run().SettingsChanged = true;
}
