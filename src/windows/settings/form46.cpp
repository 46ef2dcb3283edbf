/*
 * Builds the plate size dialog and supplies what ItemDialog needs to check and store a plate. A
 * plate has no name field: its name is composed by plateName() from the size and the CTP choice,
 * and both item() and editedName() go through it so that they agree. The change handlers report a
 * bad choice at once, and checks() tests both choices again for the save. An open job sheet is
 * retallied after a write.
 */
#include "windows/settings/form46.h"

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

TForm46* Form46 = nullptr;

namespace {

constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 160;
constexpr int kFieldWidth = 200;

}  // namespace

TForm46::TForm46(forms::TComponent* owner)
    : ItemDialog(owner, "TForm46", "Form46", {{"Add Plate Size Detail", "Edit Plate Size Detail"}}) {
    setCaption("Form46");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 390, 200);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Size *:", kLabelLeft, 19);
    Label1->setFontColor(forms::clRed);
    // Created without items, unlike ComboBox1 below, so the sizes have to be filled in before the
    // user can pick one.
    ComboBox2 = ui.combo(this, "ComboBox2", kFieldLeft, 16, kFieldWidth);
    Label2 = ui.label(this, "Label2", "Cost *:", kLabelLeft, 47);
    Label2->setFontColor(forms::clRed);
    Edit3 = ui.edit(this, "Edit3", kFieldLeft, 44, 100);
    Label5 = ui.label(this, "Label5", "CTP (Computer to Plate):", kLabelLeft, 75);
    ComboBox1 = ui.combo(this, "ComboBox1", kFieldLeft, 72, 100, {"No", "Yes"}, "No");
    ui.label(this, "Label6", "* Mandatory Fields", kLabelLeft, 104)->setFontColor(forms::clRed);
    buildMarkers(ui, Label3, "Label3", 150, Label4, "Label4", 200, 104);
    buildButtons(ui, "OK", 200, 128);
    wire();
}

void TForm46::wire() {
    Button1->OnClick = forms::handler(this, &TForm46::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm46::Button2Click);
    ComboBox1->OnChange = forms::handler(this, &TForm46::ComboBox1Change);
    ComboBox2->OnChange = forms::handler(this, &TForm46::ComboBox2Change);
}

// The same size with and without CTP gives two distinct names: "A3" with "Yes" becomes "A3 CTP",
// and "A3" with "No" stays "A3". Text other than an exact "Yes" adds nothing.
std::string TForm46::plateName(const std::string& size, const std::string& ctp) {
    return ctp == "Yes" ? size + " CTP" : size;
}

void TForm46::ComboBox1Change(forms::TObject*) {
    const std::string ctp = ComboBox1->Text();
    // Exact match, so "yes" in lower case is refused and the focus returns to the box.
    if (ctp == "Yes" || ctp == "No") return;
    cost_dialogs::refuse("Invalid Input for CTP (Computer to Plate)");
    ComboBox1->SetFocus();
}

void TForm46::ComboBox2Change(forms::TObject*) {
    if (!cost_dialogs::validChoice(*ComboBox2))
        cost_dialogs::refuse("Invalid Input for Size, please select size from Drop Down List");
}

std::vector<item_dialog::Check> TForm46::checks() {
    using cost_dialogs::validChoice;
    // The placeholder is tested in two spellings because the comparison is case-sensitive. It has
    // its own test since a locked box passes the choice test and would let the placeholder through
    // as a size.
    const std::string size = ComboBox2->Text();
    std::vector<item_dialog::Check> checks = {
        {ComboBox2, size != "Please Select..." && size != "Please select...", "Invalid Input for Size"},
        {ComboBox2, validChoice(*ComboBox2), "Invalid Input for Size, please select size from Drop Down List"},
        // A locked size passes the choice test whatever it holds; the settings file still has to carry it.
        {ComboBox2, startup::storable(size), "Invalid Input for Size"},
        {ComboBox1, validChoice(*ComboBox1), "Invalid Input for CTP"},
        {Edit3, rtl::isNumberText(Edit3->Text()), "Invalid Input for Cost"},
    };
    // A plate made straight from the computer may well cost nothing of its own.
    if (ComboBox1->Text() == "No") checks.push_back(item_dialog::zeroQuestion(*Edit3, item_dialog::kZeroCost));
    return checks;
}

// ListBox26 holds the composed names; the columns beside it hold size, cost and CTP. The CTP list
// is the one ending in "d", so the suffixes do not run on without a gap, and the order must match
// the values in item().
item_dialog::ItemLists TForm46::lists() const {
    const TForm4& settings = *Form4;
    return {settings.ListBox26,
            {settings.ListBox26a, settings.ListBox26b, settings.ListBox26d},
            {settings.ComboBox34, Form9->ComboBox1}};
}

forms::TStringGrid& TForm46::grid() const { return *Form9->StringGrid5; }

// The list columns and the grid row take the same three texts. For size "A3" with CTP "Yes" the
// name is "A3 CTP", but the row shows "A3", the cost and "Yes" in separate cells.
item_dialog::Item TForm46::item() {
    const std::string size = ComboBox2->Text();
    const std::string ctp = ComboBox1->Text();
    const std::vector<std::string> values = {size, rtl::MoneyText(Edit3->Text()), ctp};
    return {plateName(size, ctp), values, values};
}

// The index is not needed, as the name is rebuilt from the boxes. Changing CTP from "No" to "Yes"
// while editing "A3" therefore gives the name "A3 CTP".
std::string TForm46::editedName(int) const { return plateName(ComboBox2->Text(), ComboBox1->Text()); }

void TForm46::written() {
    if (Form1->JobSheetOpen) costing::e_tally_6("g");
}
