#include "windows/settings/form46.h"

#include "costing/tallies.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm46* Form46 = nullptr;

namespace {

constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 160;
constexpr int kFieldWidth = 200;

}  // namespace

TForm46::TForm46(forms::TComponent* owner) : forms::TForm(owner, "TForm46", "Form46") {
    setCaption("Form46");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 390, 200);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Size *:", kLabelLeft, 19);
    Label1->setFontColor(forms::clRed);
    ComboBox2 = ui.combo(this, "ComboBox2", kFieldLeft, 16, kFieldWidth);
    Label2 = ui.label(this, "Label2", "Cost *:", kLabelLeft, 47);
    Label2->setFontColor(forms::clRed);
    Edit3 = ui.edit(this, "Edit3", kFieldLeft, 44, 100);
    Label5 = ui.label(this, "Label5", "CTP (Computer to Plate):", kLabelLeft, 75);
    ComboBox1 = ui.combo(this, "ComboBox1", kFieldLeft, 72, 100, {"No", "Yes"}, "No");
    ui.label(this, "Label6", "* Mandatory Fields", kLabelLeft, 104)->setFontColor(forms::clRed);
    Label3 = ui.label(this, "Label3", "", 150, 104);
    Label4 = ui.label(this, "Label4", "", 200, 104);
    Label3->setVisible(false);
    Label4->setVisible(false);

    Button1 = ui.button(this, "Button1", "OK", 200, 128);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 285, 128);
    Button2->setCancel(true);
    wire();
}

void TForm46::wire() {
    Button1->OnClick = forms::handler(this, &TForm46::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm46::Button2Click);
    ComboBox1->OnChange = forms::handler(this, &TForm46::ComboBox1Change);
    ComboBox2->OnChange = forms::handler(this, &TForm46::ComboBox2Change);
}

std::string TForm46::plateName(const std::string& size, const std::string& ctp) {
    return ctp == "Yes" ? size + " CTP" : size;
}

void TForm46::Button1Click(forms::TObject*) {
    using cost_dialogs::refuseAt;
    const std::string size = ComboBox2->Text();
    if (size == "Please Select..." || size == "Please select...") return refuseAt(ComboBox2, "Invalid Input for Size");
    if (!cost_dialogs::validChoice(*ComboBox2))
        return refuseAt(ComboBox2, "Invalid Input for Size, please select size from Drop Down List");
    // A locked size passes the choice test whatever it holds; the settings file still has to carry it.
    if (!startup::storable(size)) return refuseAt(ComboBox2, "Invalid Input for Size");
    if (!cost_dialogs::validChoice(*ComboBox1)) return refuseAt(ComboBox1, "Invalid Input for CTP");
    if (!rtl::isNumberText(Edit3->Text())) return refuseAt(Edit3, "Invalid Input for Cost");
    // A plate made straight from the computer may well cost nothing of its own.
    if (ComboBox1->Text() == "No" && !item_dialog::zeroCostAccepted(Edit3->Text())) return;
    startup::run().SettingsChanged = true;
    setModalResult(forms::mrOk);
}

void TForm46::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

void TForm46::ComboBox1Change(forms::TObject*) {
    const std::string ctp = ComboBox1->Text();
    if (ctp == "Yes" || ctp == "No") return;
    cost_dialogs::refuse("Invalid Input for CTP (Computer to Plate)");
    ComboBox1->SetFocus();
}

void TForm46::ComboBox2Change(forms::TObject*) {
    if (!cost_dialogs::validChoice(*ComboBox2))
        cost_dialogs::refuse("Invalid Input for Size, please select size from Drop Down List");
}

void TForm46::OKroutine() {
    TForm4& settings = *Form4;
    TForm9& costs = *Form9;
    const std::string size = ComboBox2->Text();
    const std::string ctp = ComboBox1->Text();
    const std::string cost = rtl::MoneyText(Edit3->Text());
    const std::string name = plateName(size, ctp);

    const item_dialog::ItemLists lists{settings.ListBox26,
                                       {settings.ListBox26a, settings.ListBox26b, settings.ListBox26d},
                                       {settings.ComboBox34, costs.ComboBox1}};
    const std::vector<std::string> values = {size, cost, ctp};
    if (Caption() == "Add Plate Size Detail") {
        item_dialog::appendItem(lists, name, values);
        item_dialog::appendGridRow(*costs.StringGrid5, values);
    } else if (Caption() == "Edit Plate Size Detail") {
        const int i = item_dialog::editedIndex(OpenerLabel()->Caption(), *settings.ListBox26, *costs.StringGrid5);
        if (i >= 0) {
            item_dialog::replaceItem(lists, i, name, values);
            if (!DefaultMarker()->Caption().empty()) {
                settings.ComboBox34->setText(name);
                costs.ComboBox1->setText(name);
            }
            item_dialog::setGridRow(*costs.StringGrid5, i + 1, values);
        }
    }
    startup::run().SettingsChanged = true;
    if (Form1->JobSheetOpen) costing::e_tally_6("g");
}
