#include "windows/settings/form12.h"

#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "startup/run_state.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm12* Form12 = nullptr;

namespace {

constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 160;
constexpr int kFieldWidth = 200;

}  // namespace

TForm12::TForm12(forms::TComponent* owner) : forms::TForm(owner, "TForm12", "Form12") {
    setCaption("Form12");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 390, 250);

    const forms::layout::Builder ui(*this);
    auto label = [&](const char* name, const char* caption, int top) {
        forms::TLabel* l = ui.label(this, name, caption, kLabelLeft, top + 3);
        l->setFontColor(forms::clRed);
        return l;
    };
    Label1 = label("Label1", "Envelope Size *:", 16);
    ComboBox3 = ui.combo(this, "ComboBox3", kFieldLeft, 16, kFieldWidth);
    Label2 = label("Label2", "Cost per 1000 *:", 44);
    Edit2 = ui.edit(this, "Edit2", kFieldLeft, 44, kFieldWidth);
    Label3 = label("Label3", "Window Options *:", 72);
    ComboBox1 = ui.combo(this, "ComboBox1", kFieldLeft, 72, kFieldWidth, {"Window", "Non Window"});
    Label4 = label("Label4", "Seal Options *:", 100);
    ComboBox2 = ui.combo(this, "ComboBox2", kFieldLeft, 100, kFieldWidth, {"Self Seal", "Tropical"});
    Label5 = label("Label5", "Impressions per Hour *:", 128);
    Edit3 = ui.edit(this, "Edit3", kFieldLeft, 128, kFieldWidth);
    label("Label8", "* Mandatory Fields", 160);
    Label6 = ui.label(this, "Label6", "", 200, 160);
    Label7 = ui.label(this, "Label7", "", 260, 160);
    Label6->setVisible(false);
    Label7->setVisible(false);

    Button1 = ui.button(this, "Button1", "OK", 200, 186);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 285, 186);
    Button2->setCancel(true);
    ComboBox3->setTabOrder(0);
    wire();
}

void TForm12::wire() {
    Button1->OnClick = forms::handler(this, &TForm12::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm12::Button2Click);
}

void TForm12::Button1Click(forms::TObject*) {
    using namespace item_dialog;
    struct Check {
        forms::TWinControl* field;
        bool passes;
        forms::TLabel* label;
    };
    // The size is the first stored value of the item: "#" or a line break would end the list or
    // shift every later line of the settings file.
    const Check checks[] = {
        {ComboBox3, !isUnchosen(ComboBox3->Text()) && startup::storable(ComboBox3->Text()), Label1},
        {ComboBox1, !isUnchosen(ComboBox1->Text()) && startup::storableValue(ComboBox1->Text()), Label3},
        {ComboBox2, !isUnchosen(ComboBox2->Text()) && startup::storableValue(ComboBox2->Text()), Label4},
        {Edit2, rtl::isNumberText(Edit2->Text()), Label2},
        {Edit3, rtl::isWholeNumberText(Edit3->Text()), Label5},
    };
    for (const Check& c : checks) {
        if (!c.passes) {
            c.field->SetFocus();
            refuse(invalidInput(*c.label, 2));
            return;
        }
    }
    if (!zeroCostAccepted(Edit2->Text())) {
        Edit2->SetFocus();
        return;
    }
    setModalResult(forms::mrOk);
}

void TForm12::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

void TForm12::OKroutine() {
    TForm4& settings = *Form4;
    TForm9& costs = *Form9;
    const std::string size = ComboBox3->Text();
    Edit2->setText(rtl::MoneyText(Edit2->Text()));
    const std::string cost = Edit2->Text();
    const std::string window = ComboBox1->Text();
    const std::string seal = ComboBox2->Text();
    const std::string impressions = Edit3->Text();
    const std::string name = size + " " + seal + " " + window;

    const item_dialog::ItemLists lists{
        settings.ListBox12,
        {settings.ListBox12a, settings.ListBox12b, settings.ListBox12c, settings.ListBox12d, settings.ListBox12e},
        {settings.ComboBox12, costs.ComboBox6}};
    const std::vector<std::string> values = {size, cost, window, seal, impressions};
    const std::vector<std::string> row = {seal + " " + size, cost, size, window, impressions};
    if (Caption() == "Add Envelope Detail") {
        item_dialog::appendItem(lists, name, values);
        item_dialog::appendGridRow(*costs.StringGrid3, row);
    } else if (Caption() == "Edit Envelope Detail") {
        const int i = item_dialog::editedIndex(OpenerLabel()->Caption(), *settings.ListBox12, *costs.StringGrid3);
        if (i >= 0) {
            item_dialog::replaceItem(lists, i, name, values);
            if (!DefaultMarker()->Caption().empty()) {
                settings.ComboBox12->setText(name);
                costs.ComboBox6->setText(name);
            }
            item_dialog::setGridRow(*costs.StringGrid3, i + 1, row);
        }
    }
    startup::run().SettingsChanged = true;
}
