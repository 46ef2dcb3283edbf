#include "windows/settings/form27.h"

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

TForm27* Form27 = nullptr;

namespace {

constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 120;
constexpr int kFieldWidth = 230;

}  // namespace

TForm27::TForm27(forms::TComponent* owner) : forms::TForm(owner, "TForm27", "Form27") {
    setCaption("Form27");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 380, 200);

    const forms::layout::Builder ui(*this);
    auto red = [&](const char* name, const char* caption, int top) {
        forms::TLabel* label = ui.label(this, name, caption, kLabelLeft, top + 3);
        label->setFontColor(forms::clRed);
        return label;
    };
    Label1 = red("Label1", "Film Type *:", 16);
    ComboBox1 = ui.combo(this, "ComboBox1", kFieldLeft, 16, kFieldWidth,
                         {"Cheap Film", "Film", "Imaged Film", "No Film - CTP (Computer to Plate)"});
    Label2 = red("Label2", "Size *:", 44);
    ComboBox2 = ui.combo(this, "ComboBox2", kFieldLeft, 44, kFieldWidth);
    Label5 = red("Label5", "Cost *:", 72);
    Edit3 = ui.edit(this, "Edit3", kFieldLeft, 72, 100);
    ui.label(this, "Label6", "* Mandatory Fields", kLabelLeft, 104)->setFontColor(forms::clRed);
    Label3 = ui.label(this, "Label3", "", 150, 104);
    Label4 = ui.label(this, "Label4", "", 200, 104);
    Label3->setVisible(false);
    Label4->setVisible(false);

    Button1 = ui.button(this, "Button1", "OK", 190, 128);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 275, 128);
    Button2->setCancel(true);
    wire();
}

void TForm27::wire() {
    Button1->OnClick = forms::handler(this, &TForm27::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm27::Button2Click);
    ComboBox1->OnChange = forms::handler(this, &TForm27::ComboBox1Change);
    ComboBox2->OnChange = forms::handler(this, &TForm27::ComboBox2Change);
}

void TForm27::Button1Click(forms::TObject*) {
    using cost_dialogs::refuseAt;
    using cost_dialogs::validChoice;
    const std::string type = ComboBox1->Text();
    const std::string size = ComboBox2->Text();
    if (!validChoice(*ComboBox1)) return refuseAt(ComboBox1, "Invalid Input for Film Type");
    if (!validChoice(*ComboBox2))
        return refuseAt(ComboBox2, "Invalid Input for Size, please select size from Drop Down List");
    // A locked field passes the choice test whatever it holds; the settings file still has to carry it.
    if (item_dialog::isUnchosen(type) || !startup::storable(type))
        return refuseAt(ComboBox1, item_dialog::invalidInput(*Label1, 3));
    if (item_dialog::isUnchosen(size) || !startup::storableValue(size))
        return refuseAt(ComboBox2, item_dialog::invalidInput(*Label2, 3));
    if (!rtl::isNumberText(Edit3->Text())) return refuseAt(Edit3, item_dialog::invalidInput(*Label5, 3));
    if (Edit3->Text() == "0.00" &&
        !cost_dialogs::confirmed("You currently have a Cost Price of 0.00. Is this correct?"))
        return;
    startup::run().SettingsChanged = true;
    setModalResult(forms::mrOk);
}

void TForm27::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

void TForm27::ComboBox1Change(forms::TObject*) {
    if (ComboBox1->ItemIndex() < 0) cost_dialogs::refuse("Invalid Input for Film Type");
}

void TForm27::ComboBox2Change(forms::TObject*) {
    if (ComboBox2->ItemIndex() < 0) cost_dialogs::refuse("Invalid Input for Size");
}

void TForm27::OKroutine() {
    TForm4& settings = *Form4;
    TForm9& costs = *Form9;
    const std::string type = ComboBox1->Text();
    const std::string size = ComboBox2->Text();
    const std::string cost = rtl::MoneyText(Edit3->Text());
    const std::string name = type + " " + size;

    const item_dialog::ItemLists lists{settings.ListBox25,
                                       {settings.ListBox25a, settings.ListBox25b, settings.ListBox25c},
                                       {settings.ComboBox33, costs.ComboBox2}};
    const std::vector<std::string> values = {type, size, cost};
    if (Caption() == "Add Film Detail") {
        item_dialog::appendItem(lists, name, values);
        item_dialog::appendGridRow(*costs.StringGrid4, values);
    } else if (Caption() == "Edit Film Detail") {
        const int i = item_dialog::editedIndex(OpenerLabel()->Caption(), *settings.ListBox25, *costs.StringGrid4);
        if (i >= 0) {
            item_dialog::replaceItem(lists, i, name, values);
            if (!DefaultMarker()->Caption().empty()) {
                settings.ComboBox33->setText(name);
                costs.ComboBox2->setText(name);
            }
            item_dialog::setGridRow(*costs.StringGrid4, i + 1, values);
        }
    }
    startup::run().SettingsChanged = true;
    // Only an open job sheet has slots to price; the empty slots of no sheet are no numbers.
    if (Form1->JobSheetOpen) costing::e_tally_6("l");
}
