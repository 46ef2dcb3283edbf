/*
 * Builds the packaging dialog and supplies what its base, ItemDialog, needs from it: the lists
 * that hold the items, the checks, and the conversion of the fields into an item. Field events
 * react to single inputs while the user works; passesChecks and checks test the fields again as a
 * whole, so acceptance does not rely on those events having fired. lists() and item() must agree
 * position by position, and fillFields reads the same columns back. Form4 and Form9 are
 * dereferenced without a test, so both windows must exist before lists() runs.
 */
#include "windows/settings/form37.h"

#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "windows/run/form38.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm37* Form37 = nullptr;

namespace {

constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 170;

}  // namespace

TForm37::TForm37(forms::TComponent* owner)
    : ItemDialog(owner, "TForm37", "Form37", {{"Add Packaging Detail", "Edit Packaging Detail"}}) {
    setCaption("Form37");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 400, 420);

    const forms::layout::Builder ui(*this);
    auto red = [](forms::TLabel* label) {
        label->setFontColor(forms::clRed);
        return label;
    };
    Label1 = red(ui.label(this, "Label1", "Packaging Item *:", kLabelLeft, 19));
    Edit1 = ui.edit(this, "Edit1", kFieldLeft, 16, 200);
    Label2 = red(ui.label(this, "Label2", "Cost for Packaging", kLabelLeft, 46));
    Label3 = red(ui.label(this, "Label3", "Item/Sheet", kLabelLeft, 60));
    Label4 = red(ui.label(this, "Label4", "including labor *:", kLabelLeft, 74));
    Edit2 = ui.edit(this, "Edit2", kFieldLeft, 56, 100);

    GroupBox1 = ui.group(this, "GroupBox1", "This Item can Package/Wrap:", 8, 102, 376, 230);
    ui.label(GroupBox1, "Label5", "Job", 16, 20);
    ui.label(GroupBox1, "Label6", "QTY it can", 250, 14);
    ui.label(GroupBox1, "Label8", "Package/Wrap", 250, 28);
    // These are the addresses of the fields, so the loop can store the new controls in them. Row k
    // gets ComboBox k + 1 and Edit k + 3: k = 4 makes ComboBox5 and Edit7 at top 46 + 112 = 158.
    forms::TComboBox** combos[] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5};
    forms::TEdit** edits[] = {&Edit3, &Edit4, &Edit5, &Edit6, &Edit7};
    for (int k = 0; k < 5; ++k) {
        const int top = 46 + 28 * k;
        *combos[k] = ui.combo(GroupBox1, "ComboBox" + std::to_string(k + 1), 16, top, 220);
        *edits[k] = ui.edit(GroupBox1, "Edit" + std::to_string(k + 3), 250, top, 100);
    }
    Label9 = red(ui.label(GroupBox1, "Label9", "All Other Jobs not Listed Above *:", 16, 195));
    Edit8 = ui.edit(GroupBox1, "Edit8", 250, 192, 100);

    ui.label(this, "Label11", "* Mandatory Fields", kLabelLeft, 340)->setFontColor(forms::clRed);
    buildMarkers(ui, Label7, "Label7", 150, Label10, "Label10", 200, 340);

    Button3 = ui.button(this, "Button3", "Labor Cost Calculator...", kLabelLeft, 360, 140);
    buildButtons(ui, "Ok", 220, 360);
    Edit1->setTabOrder(0);
    // Must stay last, because wiring dereferences controls created above.
    wire();
}

void TForm37::wire() {
    Button1->OnClick = forms::handler(this, &TForm37::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm37::Button2Click);
    Button3->OnClick = forms::handler(this, &TForm37::Button3Click);
    Edit2->OnExit = forms::handler(this, &TForm37::Edit2Exit);
    ComboBox1->OnChange = forms::handler(this, &TForm37::ComboBox1Change);
    ComboBox2->OnChange = forms::handler(this, &TForm37::ComboBox2Change);
    ComboBox3->OnChange = forms::handler(this, &TForm37::ComboBox3Change);
    ComboBox4->OnChange = forms::handler(this, &TForm37::ComboBox4Change);
    ComboBox5->OnChange = forms::handler(this, &TForm37::ComboBox5Change);
}

bool TForm37::passesChecks() {
    // An empty name, "#" or a line break would end the list or shift every later line of the
    // settings file.
    if (!startup::storable(Edit1->Text())) cost_dialogs::refuse("Invalid Input for Packaging Name");
    if (Edit2->Text().empty()) cost_dialogs::refuse("Invalid Input for Cost for Packaging Item/Sheet");
    // The refusals above only report and do not return. A missing name or cost is turned into a
    // failed check by the entry in checks() that repeats both conditions.
    return ItemDialog::passesChecks();
}

std::vector<item_dialog::Check> TForm37::checks() {
    // The conditions are evaluated while this list is built, so it describes the fields at this
    // moment and has to be built anew for another attempt.
    std::vector<item_dialog::Check> checks;
    for (int k = 0; k < 5; ++k)
        checks.push_back(
            {nullptr, cost_dialogs::validChoice(*jobs()[k]), "Invalid Input for Job " + std::to_string(k + 1)});
    // A missing name or cost has been reported already: the rest waits for both.
    checks.push_back({nullptr, startup::storable(Edit1->Text()) && !Edit2->Text().empty(), ""});
    checks.push_back({nullptr, rtl::isNumberText(Edit2->Text()), "Invalid Input for Packaging Item/Sheet Cost"});
    static const char* const kRows[] = {"1st", "2nd", "3rd", "4th", "5th"};
    // Locked quantities are tested too: a row set to "N.A." still needs a number in its field,
    // since item() stores all five rows.
    for (int k = 0; k < 5; ++k)
        checks.push_back({nullptr, rtl::isNumberText(quantities()[k]->Text()),
                          std::string("Invalid Input for QTY (") + kRows[k] + " row)"});
    checks.push_back({nullptr, rtl::isNumberText(Edit8->Text()), "Invalid Input for QTY for Others"});
    // Placed after the entry that requires this same field to be a number.
    checks.push_back(
        item_dialog::zeroQuestion(*Edit2, "You currently have a Cost per Packing Item of 0.00. Is this correct?"));
    return checks;
}

void TForm37::Button3Click(forms::TObject*) { Form38->openWithTag("form37"); }

void TForm37::Edit2Exit(forms::TObject*) {
    // Cancel throws the fields away anyway; a check there would hold the user in a dialog they are
    // trying to leave.
    if (ModalResult() != forms::mrNone || ActiveControl() == Button2) return;
    const std::string text = Edit2->Text();
    if (rtl::isNumberText(text)) {
        Edit2->setText(rtl::MoneyText(text));
        return;
    }
    cost_dialogs::refuse("Invalid Input for Packaging Item/Sheet");
    Edit2->SetFocus();
}

// Rows count from 0 and messages from 1, so row 2 is reported as Job 3. The text has to match an
// item exactly; if it does not, the return comes before setEnabled and the quantity keeps its
// state. Locking does not reset the quantity's text here.
void TForm37::jobRowChange(int row) {
    forms::TComboBox* job = jobs()[row];
    if (job->Items().IndexOfExact(job->Text()) < 0) {
        cost_dialogs::refuse("Invalid Input for Job " + std::to_string(row + 1));
        return;
    }
    quantities()[row]->setEnabled(job->Text() != "N.A.");
}

void TForm37::ComboBox1Change(forms::TObject*) { jobRowChange(0); }
void TForm37::ComboBox2Change(forms::TObject*) { jobRowChange(1); }
void TForm37::ComboBox3Change(forms::TObject*) { jobRowChange(2); }
void TForm37::ComboBox4Change(forms::TObject*) { jobRowChange(3); }
void TForm37::ComboBox5Change(forms::TObject*) { jobRowChange(4); }

// The twelve columns line up with the twelve values in item(): the cost, five pairs of job and
// quantity, then the quantity for other jobs. Counting from 0, row k uses positions 1 + 2k and 2 +
// 2k, so k = 2 uses 5 and 6, which are ListBox4f and ListBox4g. Reordering one side alone would
// put values into the wrong columns.
item_dialog::ItemLists TForm37::lists() const {
    const TForm4& settings = *Form4;
    return {settings.ListBox4,
            {settings.ListBox4a, settings.ListBox4b, settings.ListBox4c, settings.ListBox4d, settings.ListBox4e,
             settings.ListBox4f, settings.ListBox4g, settings.ListBox4h, settings.ListBox4i, settings.ListBox4j,
             settings.ListBox4k, settings.ListBox4l},
            {settings.ComboBox2, Form9->ComboBox8}};
}

forms::TStringGrid& TForm37::grid() const { return *Form9->StringGrid7; }

item_dialog::Item TForm37::item() {
    const std::string name = Edit1->Text();
    // Formatted here as well as in Edit2Exit, so the cost is money text even when that handler has
    // not run. The same string serves the column and the last group.
    const std::string cost = rtl::MoneyText(Edit2->Text());
    // Quantities are kept as typed: the packaging row reads them as numbers when it prices.
    return {name,
            {cost, ComboBox1->Text(), Edit3->Text(), ComboBox2->Text(), Edit4->Text(), ComboBox3->Text(), Edit5->Text(),
             ComboBox4->Text(), Edit6->Text(), ComboBox5->Text(), Edit7->Text(), Edit8->Text()},
            {name, cost}};
}
