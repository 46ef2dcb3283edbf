#include "windows/settings/form59.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "startup/run_state.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form60.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm59* Form59 = nullptr;

namespace {

constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 160;
constexpr int kFieldWidth = 180;

bool metric() { return Form4->ComboBox32->Text() == "Metric"; }

}  // namespace

TForm59::TForm59(forms::TComponent* owner) : forms::TForm(owner, "TForm59", "Form59") {
    setCaption("Add Wide Format Media");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 370, 320);

    const forms::layout::Builder ui(*this);
    auto red = [&](forms::TLabel*& label, const char* name, const char* caption, int top) {
        label = ui.label(this, name, caption, kLabelLeft, top + 3, 140);
        label->setFontColor(forms::clRed);
    };
    red(Label1, "Label1", "Media Type *", 16);
    Edit1 = ui.edit(this, "Edit1", kFieldLeft, 16, kFieldWidth);
    red(Label2, "Label2", "Roll Width (m) *:", 44);
    Edit2 = ui.edit(this, "Edit2", kFieldLeft, 44, kFieldWidth);
    red(Label3, "Label3", "Roll Length *:", 72);
    Edit4 = ui.edit(this, "Edit4", kFieldLeft, 72, kFieldWidth);
    red(Label4, "Label4", "Cost of Roll *:", 100);
    Edit5 = ui.edit(this, "Edit5", kFieldLeft, 100, kFieldWidth);
    red(Label5, "Label5", "Density (gsm) *:", 128);
    Edit3 = ui.edit(this, "Edit3", kFieldLeft, 128, kFieldWidth);
    ui.label(this, "Label8", "Please note paper density is entered as grams per", kLabelLeft, 160);
    ui.label(this, "Label9", "sq metre. To calculate this from imperial basic weights", kLabelLeft, 174);
    ui.label(this, "Label10", "or calculate from the roll weight", kLabelLeft, 188);
    Label11 = ui.label(this, "Label11", "Please Click Here.", 212, 188);
    Label11->setFontColor(forms::clNavy);
    Label11->setCursor(forms::TCursor::crHandPoint);
    ui.label(this, "Label12", "* Mandatory Fields", kLabelLeft, 220)->setFontColor(forms::clRed);
    Label6 = ui.label(this, "Label6", "", 200, 220);
    Label7 = ui.label(this, "Label7", "", 260, 220);
    Label6->setVisible(false);
    Label7->setVisible(false);
    Button1 = ui.button(this, "Button1", "OK", 180, 246);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 265, 246);
    Button2->setCancel(true);
    Edit1->setTabOrder(0);
    wire();
}

void TForm59::wire() {
    Button1->OnClick = forms::handler(this, &TForm59::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm59::Button2Click);
    Label11->OnClick = forms::handler(this, &TForm59::Label11Click);
}

std::string TForm59::mediaName(const std::string& type, const std::string& width, const std::string& length,
                               bool metric) {
    return metric ? type + ", " + width + "mm x " + length + "m" : type + ", " + width + "\" x " + length + "'";
}

void TForm59::Button1Click(forms::TObject*) {
    auto number = [](const forms::TEdit* f) { return rtl::isNumberText(f->Text()); };
    auto size = [&](const forms::TEdit* f) { return number(f) && f->Text() != "0.00"; };
    struct Check {
        forms::TEdit* field;
        bool passes;
        const char* message;
    };
    // The media type names the roll in the settings file: a text the file cannot carry is refused.
    const Check checks[] = {
        {Edit1, !Edit1->Text().empty() && startup::storable(Edit1->Text()), "Invalid Input for Media Type"},
        {Edit2, size(Edit2), "Invalid Input for Roll Width"},
        {Edit4, size(Edit4), "Invalid Input for Roll Length"},
        {Edit5, number(Edit5), "Invalid Input for Cost of Roll"},
        {Edit3, number(Edit3), "Invalid Input for Density"},
    };
    for (const Check& c : checks) {
        if (!c.passes) {
            c.field->SetFocus();
            item_dialog::refuse(c.message);
            return;
        }
    }
    auto zeroAccepted = [](forms::TEdit* field, const char* what) {
        if (field->Text() != "0.00") return true;
        if (forms::MessageDlg(std::string("You currently have a ") + what + " of 0.00. Is this correct?",
                              forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes)
            return true;
        field->SetFocus();
        return false;
    };
    if (!zeroAccepted(Edit5, "Cost of Roll") || !zeroAccepted(Edit3, "Roll Density")) return;
    setModalResult(forms::mrOk);
}

void TForm59::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

void TForm59::Label11Click(forms::TObject*) {
    if (Form60->ShowModal() == forms::mrOk) Form60->OKroutine();
}

void TForm59::OKroutine() {
    TForm4& settings = *Form4;
    TForm9& costs = *Form9;
    Edit5->setText(rtl::MoneyText(Edit5->Text()));
    const std::string type = Edit1->Text();
    const std::string width = Edit2->Text();
    const std::string length = Edit4->Text();
    const std::string cost = Edit5->Text();
    const std::string density = Edit3->Text();
    const bool isMetric = metric();
    const std::string name = mediaName(type, width, length, isMetric);

    const item_dialog::ItemLists lists{
        settings.ListBox32,
        {settings.ListBox32a, settings.ListBox32b, settings.ListBox32c, settings.ListBox32d, settings.ListBox32e},
        {settings.ComboBox54, costs.ComboBox13, Form2->ComboBox70, Form48->ComboBox70}};
    const std::vector<std::string> values = {type, width, length, cost, density};
    const std::vector<std::string> row = {type, width + (isMetric ? "mm" : "\""), length + (isMetric ? "m" : "'"), cost,
                                          density + "gsm"};
    if (Caption() == "Add Wide Format Media") {
        item_dialog::appendItem(lists, name, values);
        item_dialog::appendGridRow(*costs.StringGrid13, row);
    } else if (Caption() == "Edit Wide Format Media") {
        const int i = item_dialog::editedIndex(OpenerLabel()->Caption(), *settings.ListBox32, *costs.StringGrid13);
        if (i >= 0) {
            item_dialog::replaceItem(lists, i, name, values);
            if (!DefaultMarker()->Caption().empty()) {
                settings.ComboBox54->setText(name);
                costs.ComboBox13->setText(name);
            }
            item_dialog::setGridRow(*costs.StringGrid13, i + 1, row);
        }
    }
    startup::run().SettingsChanged = true;
}
