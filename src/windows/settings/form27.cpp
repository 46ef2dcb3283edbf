/*
 * Supplies the film-specific parts of the shared item dialog: the fields, the checks, the target
 * lists and grid, and the item built from the input. The button clicks go to handlers this class
 * does not define itself. An item's name is its type and size joined by a space, and item() and
 * editedName() must build it alike. After a write, written() refreshes the prices of an open job
 * sheet.
 */
#include "windows/settings/form27.h"

#include "costing/tallies.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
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

TForm27::TForm27(forms::TComponent* owner)
    : ItemDialog(owner, "TForm27", "Form27", {{"Add Film Detail", "Edit Film Detail"}}) {
    setCaption("Form27");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 380, 200);

    const forms::layout::Builder ui(*this);
    auto red = [&](const char* name, const char* caption, int top) {
        // Labels sit 3 pixels lower than their field so that the text lines up: a field at 16 has
        // its label at 19.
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
    buildMarkers(ui, Label3, "Label3", 150, Label4, "Label4", 200, 104);
    buildButtons(ui, "OK", 190, 128);
    wire();
}

void TForm27::wire() {
    Button1->OnClick = forms::handler(this, &TForm27::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm27::Button2Click);
    ComboBox1->OnChange = forms::handler(this, &TForm27::ComboBox1Change);
    ComboBox2->OnChange = forms::handler(this, &TForm27::ComboBox2Change);
}

void TForm27::ComboBox1Change(forms::TObject*) {
    if (ComboBox1->ItemIndex() < 0) cost_dialogs::refuse("Invalid Input for Film Type");
}

void TForm27::ComboBox2Change(forms::TObject*) {
    if (ComboBox2->ItemIndex() < 0) cost_dialogs::refuse("Invalid Input for Size");
}

// Each combo is tested twice: first that its text is a valid choice, then that it is neither the
// unchosen prompt nor text the settings file cannot hold. The cost must be a number, and the last
// entry asks about a zero cost. The 3 passed with each label is the length of the " *:" that ends
// its caption.
std::vector<item_dialog::Check> TForm27::checks() {
    using namespace item_dialog;
    using cost_dialogs::validChoice;
    const std::string type = ComboBox1->Text();
    const std::string size = ComboBox2->Text();
    // A locked field passes the choice test whatever it holds; the settings file still has to carry it.
    return {
        {ComboBox1, validChoice(*ComboBox1), "Invalid Input for Film Type"},
        {ComboBox2, validChoice(*ComboBox2), "Invalid Input for Size, please select size from Drop Down List"},
        {ComboBox1, !isUnchosen(type) && startup::storable(type), invalidInput(*Label1, 3)},
        {ComboBox2, !isUnchosen(size) && startup::storableValue(size), invalidInput(*Label2, 3)},
        {Edit3, rtl::isNumberText(Edit3->Text()), invalidInput(*Label5, 3)},
        zeroQuestion(*Edit3, "You currently have a Cost Price of 0.00. Is this correct?"),
    };
}

item_dialog::ItemLists TForm27::lists() const {
    const TForm4& settings = *Form4;
    // The value lists take type, size and cost in that order, the order in which item() fills
    // values. The last pair are the default combos of the two windows.
    return {settings.ListBox25,
            {settings.ListBox25a, settings.ListBox25b, settings.ListBox25c},
            {settings.ComboBox33, Form9->ComboBox2}};
}

forms::TStringGrid& TForm27::grid() const { return *Form9->StringGrid4; }

item_dialog::Item TForm27::item() {
    const std::string type = ComboBox1->Text();
    const std::string size = ComboBox2->Text();
    // The cost is put into money form here, while the edit box keeps the text as typed.
    const std::vector<std::string> values = {type, size, rtl::MoneyText(Edit3->Text())};
    // Type "Film" and size "A3" give the name "Film A3". The same three values serve as list
    // values and as the grid row, so the film grid shows type and size in separate columns and not
    // the joined name.
    return {type + " " + size, values, values};
}

// The index is not needed: fillFields loads both combos from the edited item and locks them, so
// their texts still give its name. A change to the separator in item() has to be made here too.
std::string TForm27::editedName(int) const { return ComboBox1->Text() + " " + ComboBox2->Text(); }

void TForm27::written() {
    // Only an open job sheet has slots to price; the empty slots of no sheet are no numbers.
    if (Form1->JobSheetOpen) costing::e_tally_6("l");
}
