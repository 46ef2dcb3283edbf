/*
 * Runs the ink dialog from loading a row to writing it back. openInkRow fills the controls from
 * the row's cells and shows the dialog; the show handler and the method radios all go through
 * layOut, which shows the groups of the chosen method and refreshes its estimates. Changes to
 * colour, coverage or percentages estimate again through predefup or predefup2. Button1Click alone
 * accepts the input, after which openInkRow calls OKroutine to write both item editors and
 * re-price. The caption is working state too: it decides which rows are written.
 */
#include "costing/ink_dialog.h"
#include "costing/tallies.h"
#include "costing/tally_frame.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "rtl/numbers.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"
#include "windows/settings/form4.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

namespace {

// The same positions as in the code that builds the dialog; change both together, or groups will
// shift when layOut places them.
constexpr int kLeftColumn = 16;
constexpr int kRightColumn = 312;

// These numbers are stored with the row: openInkRow takes the last digit of column 15 as the
// method and uses it, less one, to pick the radio. Renumbering would misread rows already saved.
enum Method { Estimate = 1, Predefined = 2, Mixture = 3, Ignore = 4, Average = 5 };

// A colour box is chosen when its text is one of its items.
bool chosen(const forms::TComboBox& box) { return box.Items().IndexOfExact(box.Text()) >= 0; }

// Gives the estimates "N.A." for a text that is not in the list; the box itself keeps what was
// typed.
std::string chosenOrNone(const forms::TComboBox& box) { return chosen(box) ? box.Text() : std::string("N.A."); }

// Fails with the message and the focus on the field.
bool refuse(forms::TWinControl* field, const std::string& text) {
    // Focusing a disabled or hidden control is an error in this kind of toolkit. The colour name,
    // for one, is hidden under the predefined method, and then only the message appears.
    if (field->Enabled() && field->Visible()) field->SetFocus();
    forms::errorBox(text);
    return false;
}

// Rows 1 to 12 of an item editor's ink grid: the colour name edits.
forms::TEdit* runDetailsName(int row) {
    // The row must be 1 to 12, as nothing checks it. The names do not run in numeric order: row 5
    // is Edit76, row 7 Combobox36 and row 11 Edit78.
    TForm2& f = *Form2;
    forms::TEdit* const names[] = {f.Combobox4,  f.Combobox16, f.Combobox17, f.Combobox18, f.Edit76, f.Edit77,
                                   f.Combobox36, f.Combobox37, f.Combobox38, f.Combobox39, f.Edit78, f.Edit79};
    return names[row - 1];
}

// Must keep the row order of runDetailsName, since OKroutine uses one row number for both editors.
forms::TEdit* guidedName(int row) {
    TForm48& f = *Form48;
    forms::TEdit* const names[] = {f.combobox4,  f.Combobox16, f.Combobox17, f.Combobox18, f.Edit76, f.Edit77,
                                   f.Combobox36, f.Combobox37, f.Combobox38, f.Combobox39, f.Edit78, f.Edit79};
    return names[row - 1];
}

// The rows a caption writes: "Ink N, Side 1 Details" and "Ink N, Both Sides Details" row N, and
// row N + 6 too unless the sheet is printed "Sheetwork"; "Ink N, Side 2 Details" row N + 6.
std::vector<int> targetRows(const std::string& caption) {
    // The caption is compared whole, so any change to its wording where the dialog is opened must
    // be made here too. "Ink 3, Side 1 Details" gives row 3 for "Sheetwork" and rows 3 and 9
    // otherwise; "Ink 3, Side 2 Details" gives row 9.
    for (int n = 1; n <= 6; ++n) {
        const std::string ink = "Ink " + std::to_string(n) + ", ";
        if (caption == ink + "Side 1 Details" || caption == ink + "Both Sides Details") {
            if (Form2->ComboBox29->Text() == "Sheetwork") return {n};
            return {n, n + 6};
        }
        if (caption == ink + "Side 2 Details") return {n + 6};
    }
    // With an unknown caption OKroutine writes no row, but still re-prices.
    return {};
}

}  // namespace

// The mixing option radios get no handler: the layout does not depend on them, and OKroutine reads
// them at the end. The edits act on exit, so a half-typed number is not checked.
void TForm32::wire() {
    OnShow = forms::handler(this, &TForm32::FormShow);
    RadioButton1->OnClick = forms::handler(this, &TForm32::RadioButton1Click);
    RadioButton2->OnClick = forms::handler(this, &TForm32::RadioButton2Click);
    RadioButton3->OnClick = forms::handler(this, &TForm32::RadioButton3Click);
    RadioButton4->OnClick = forms::handler(this, &TForm32::RadioButton4Click);
    RadioButton8->OnClick = forms::handler(this, &TForm32::RadioButton8Click);
    ScrollBar1->OnChange = forms::handler(this, &TForm32::ScrollBar1Change);
    SpinEdit1->OnChange = forms::handler(this, &TForm32::SpinEdit1Change);
    ComboBox5->OnChange = forms::handler(this, &TForm32::ComboBox5Change);
    for (forms::TComboBox* box : {ComboBox1, ComboBox2, ComboBox3, ComboBox4})
        box->OnChange = forms::handler(this, &TForm32::ComboBox1Change);
    for (forms::TEdit* edit : {Edit5, Edit6, Edit7, Edit8}) edit->OnExit = forms::handler(this, &TForm32::Edit5Exit);
    for (forms::TEdit* edit : {Edit2, Edit3, Edit4, Edit9}) edit->OnExit = forms::handler(this, &TForm32::Edit2Exit);
    Button1->OnClick = forms::handler(this, &TForm32::Button1Click);
}

// Writing either control can raise its change event. The flag makes both handlers return at once,
// so they neither call each other nor estimate; a caller that wants new estimates calls
// coverageChanged afterwards.
void TForm32::setCoverage(int value) {
    coverageFromCode_ = true;
    SpinEdit1->setValue(value);
    ScrollBar1->setPosition(value);
    coverageFromCode_ = false;
}

bool TForm32::openInkRow(const std::string& caption, const forms::TEdit& colourName,
                         const std::array<forms::TEdit*, 15>& cells) {
    // Columns count from 1: 1 to 4 are the costs, 5 the predefined colour, 6 the coverage, 7 to 10
    // the mix colours, 11 to 14 their percentages and 15 the method code. OKroutine writes the
    // same order.
    const auto column = [&cells](int c) -> const std::string& {
        return cells[static_cast<std::size_t>(c - 1)]->Text();
    };
    // Converted before any control is written, so a failing conversion leaves the dialog as it
    // was. An empty text counts as 0, and 150 becomes 100.
    const std::string& coverageText = column(6);
    const int coverage = coverageText.empty() ? 0 : std::clamp(rtl::StrToInt(coverageText), 0, 100);

    setCaption(caption);
    Edit1->setText(colourName.Text());
    Edit2->setText(column(1));
    Edit3->setText(column(2));
    Edit4->setText(column(3));
    Edit9->setText(column(4));
    setCoverage(coverage);
    ComboBox5->setText(column(5));
    forms::TComboBox* const boxes[] = {ComboBox1, ComboBox2, ComboBox3, ComboBox4};
    forms::TEdit* const percents[] = {Edit5, Edit6, Edit7, Edit8};
    for (int k = 0; k < 4; ++k) {
        boxes[k]->setText(column(7 + k));
        percents[k]->setText(column(11 + k));
    }

    int code = 0;
    // The text must be the plain form of the number, so "07" is refused. The last digit is the
    // method and the tens digit the mixing option: 23 checks RadioButton3 and RadioButton7. The
    // limit of 25 keeps both indexes inside their arrays; 16 and 20 fail on the last digit. With a
    // refused code the radios stay as they were at the last showing.
    if (rtl::TryStrToInt(column(15), code) && std::to_string(code) == column(15) && code % 10 >= 1 && code % 10 <= 5 &&
        code >= 1 && code <= 25) {
        forms::TRadioButton* const methods[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton8};
        forms::TRadioButton* const mixings[] = {RadioButton5, RadioButton6, RadioButton7};
        methods[code % 10 - 1]->setChecked(true);
        mixings[code / 10]->setChecked(true);
    }

    // Cancel leaves the item's rows untouched. After OK the controls still hold the input, which
    // is where OKroutine reads it.
    if (ShowModal() != forms::mrOk) return false;
    OKroutine();
    return true;
}

void TForm32::runLabels(bool estimate) {
    TForm2& f = *Form2;
    // True unless the caption of the Run window begins with "Job"; the word further along does not
    // count.
    const bool quote = f.Caption().rfind("Job", 0) != 0;
    const std::string ending = estimate ? " Copies) *:" : " Copies):";
    forms::TComboBox* const quantities[] = {f.ComboBox40, f.ComboBox42, f.ComboBox43};
    forms::TLabel* const labels[] = {Label19, Label20, Label21};
    forms::TEdit* const edits[] = {Edit3, Edit4, Edit9};
    if (quote) {
        Label2->setCaption("Job Cost:");
        for (int r = 0; r < 3; ++r) {
            const std::string& qty = quantities[r]->Text();
            // A quote run of "0" copies is not asked for: under the estimate method its field is
            // disabled and its caption loses the asterisk. A quantity of 500 gives "Quote Run 1
            // (500 Copies) *:", and 0 gives "Quote Run 1 (0 Copies):".
            const bool none = qty == "0";
            labels[r]->setCaption("Quote Run " + std::to_string(r + 1) + " (" + qty +
                                  (estimate && !none ? ending : std::string(" Copies):")));
            // Enabling is decided here only for the estimate method; for the others layOut
            // disables all the cost fields itself.
            if (estimate) forms::setEnabled({labels[r], edits[r]}, !none);
        }
        if (estimate) forms::setEnabled({Label2, Edit2}, false);
        return;
    }
    Label2->setCaption("Job Cost (" + f.ComboBox21->Text() + ending);
    for (int r = 0; r < 3; ++r) labels[r]->setCaption("Quote Run " + std::to_string(r + 1) + ":");
    if (estimate) {
        forms::setEnabled({Label2, Edit2}, true);
        forms::setEnabled({Label19, Edit3, Label20, Edit4, Label21, Edit9}, false);
    }
}

void TForm32::mixingDetails() {
    forms::setEnabled({Label6, ComboBox1, Label8, ComboBox2, Label10, ComboBox3, Label12, ComboBox4}, true);
    // The first colour's percentage is open and marked as mandatory whatever its box says; the
    // other three depend on their colour.
    forms::setEnabled({Label7, Edit5, Label14}, true);
    Label7->setCaption("Percentage *:");
    struct Mix {
        forms::TComboBox* box;
        forms::TLabel* label;
        forms::TEdit* percent;
        forms::TLabel* sign;
    };
    for (const Mix& m : {Mix{ComboBox2, Label9, Edit6, Label15}, Mix{ComboBox3, Label11, Edit7, Label16},
                         Mix{ComboBox4, Label13, Edit8, Label17}}) {
        const bool used = m.box->Text() != "N.A.";
        forms::setEnabled({m.label, m.percent, m.sign}, used);
        // Only the label is enabled again, so an unused colour shows a normal label beside a
        // disabled percentage.
        m.label->setEnabled(true);
        m.label->setCaption(used ? "Percentage *:" : "Percentage:");
        // The OK check adds up all four percentages, so a leftover number on an unused colour
        // would spoil the total.
        if (!used) m.percent->setText("0.0");
    }
}

void TForm32::layOut(bool showing) {
    // RadioButton8 is not tested: Average is what remains when the other four are off. OKroutine
    // makes the same choice and must stay in step.
    const int method = RadioButton1->Checked()   ? Estimate
                       : RadioButton2->Checked() ? Predefined
                       : RadioButton3->Checked() ? Mixture
                       : RadioButton4->Checked() ? Ignore
                                                 : Average;
    // Takes the asterisks off first; mixingDetails, further down, puts them back for the colours
    // in use.
    for (forms::TLabel* label : {Label7, Label9, Label11, Label13}) label->setCaption("Percentage:");
    runLabels(method == Estimate);

    const bool nameShown = method != Predefined;
    Label1->setVisible(nameShown);
    Edit1->setVisible(nameShown);
    // Clears "N.A." so that a name has to be entered, as OK refuses an empty one. A row opened
    // with the average method keeps its "N.A.".
    if (nameShown && Edit1->Text() == "N.A." && !(showing && method == Average)) Edit1->setText("");
    // Only a click on the radio copies the predefined colour; on showing, the name loaded from the
    // row stands.
    if (method == Predefined && !showing) Edit1->setText(ComboBox5->Text());

    GroupBox3->setVisible(method == Predefined);
    if (method == Predefined) GroupBox3->SetBounds(kLeftColumn, 139, GroupBox3->Width(), GroupBox3->Height());
    forms::setEnabled({Label4, ComboBox5, Label5, Label18}, method == Predefined || method == Average);

    GroupBox4->setVisible(method == Mixture);
    if (method == Mixture) {
        GroupBox4->SetBounds(kLeftColumn, 168, GroupBox4->Width(), GroupBox4->Height());
        mixingDetails();
    } else {
        for (forms::TControl* c : GroupBox4->children()) c->setEnabled(false);
    }

    // This group shares the right column with the estimated costs. The methods that show it
    // exclude Estimate, so the two never appear together.
    const bool coverage = method == Predefined || method == Mixture || method == Average;
    GroupBox2->setVisible(coverage);
    forms::setEnabled({SpinEdit1, ScrollBar1, Label3}, coverage);

    GroupBox5->setVisible(method == Estimate);
    if (method == Estimate) {
        GroupBox5->SetBounds(kRightColumn, showing ? 108 : 124, GroupBox5->Width(), GroupBox5->Height());
    } else {
        // The hidden cost fields still matter: the estimates are written into them and OKroutine
        // stores their texts.
        forms::setEnabled({Label2, Edit2, Label19, Edit3, Label20, Edit4, Label21, Edit9}, false);
    }
    if (method == Ignore)
        for (forms::TEdit* cost : {Edit2, Edit3, Edit4, Edit9}) cost->setText("0.00");

    // Runs last, when the fields are laid out. Showing a row with the average method keeps its
    // stored costs, while clicking that radio estimates them afresh; a predefined colour missing
    // from the list also leaves the costs alone.
    if ((method == Predefined || (method == Average && !showing)) && chosen(*ComboBox5)) predefup();
    if (method == Mixture) predefup2();
}

void TForm32::FormShow(forms::TObject*) { layOut(true); }
void TForm32::RadioButton1Click(forms::TObject*) { layOut(false); }
void TForm32::RadioButton2Click(forms::TObject*) { layOut(false); }
void TForm32::RadioButton3Click(forms::TObject*) { layOut(false); }
void TForm32::RadioButton4Click(forms::TObject*) { layOut(false); }
void TForm32::RadioButton8Click(forms::TObject*) { layOut(false); }

void TForm32::coverageChanged() {
    if (RadioButton2->Checked() && chosen(*ComboBox5)) predefup();
    if (RadioButton3->Checked()) predefup2();
}

void TForm32::ScrollBar1Change(forms::TObject*) {
    if (coverageFromCode_) return;
    // Copies the user's move to the other control with the events held back, so that one move
    // estimates once.
    setCoverage(ScrollBar1->Position());
    coverageChanged();
}

void TForm32::SpinEdit1Change(forms::TObject*) {
    if (coverageFromCode_) return;
    setCoverage(SpinEdit1->Value());
    coverageChanged();
}

void TForm32::ComboBox5Change(forms::TObject*) {
    // An unlisted text leaves both the costs and the ink's name as they were.
    if (!chosen(*ComboBox5)) {
        forms::errorBox("Invalid Input for Predefined Color");
        return;
    }
    predefup();
    Edit1->setText(ComboBox5->Text());
}

void TForm32::ComboBox1Change(forms::TObject* Sender) {
    struct Mix {
        forms::TComboBox* box;
        forms::TLabel* label;
        forms::TEdit* percent;
        forms::TLabel* sign;
    };
    const Mix mixes[] = {{ComboBox1, Label7, Edit5, Label14},
                         {ComboBox2, Label9, Edit6, Label15},
                         {ComboBox3, Label11, Edit7, Label16},
                         {ComboBox4, Label13, Edit8, Label17}};
    for (int k = 0; k < 4; ++k) {
        const Mix& m = mixes[k];
        if (m.box != Sender) continue;
        if (!chosen(*m.box)) {
            forms::errorBox("Invalid Input for Color " + std::to_string(k + 1));
            return;
        }
        const bool used = m.box->Text() != "N.A.";
        forms::setEnabled({m.percent, m.sign}, used);
        m.label->setCaption(used ? "Percentage *:" : "Percentage:");
        // The first colour keeps its percentage even when set to "N.A."; the others drop to zero.
        // After 60 and 40, removing colour 2 leaves a total of 60, which OK refuses until it is
        // made up to 100.
        if (!used && k > 0) m.percent->setText("0.00");
        predefup2();
        return;
    }
}

void TForm32::Edit5Exit(forms::TObject* Sender) {
    forms::TEdit* const percents[] = {Edit5, Edit6, Edit7, Edit8};
    for (int k = 0; k < 4; ++k) {
        if (percents[k] != Sender) continue;
        // A percentage that is no number stops before the estimate, so the costs stay at their
        // last values.
        if (!jobs::isNumber(percents[k]->Text())) {
            refuse(percents[k], "Unable to add Ink - Invalid Input for Color " + std::to_string(k + 1) + " Percentage");
            return;
        }
        predefup2();
        return;
    }
}

void TForm32::Edit2Exit(forms::TObject* Sender) {
    forms::TEdit* const costs[] = {Edit2, Edit3, Edit4, Edit9};
    const char* const names[] = {"Job Cost", "Quote Run 1", "Quote Run 2", "Quote Run 3"};
    for (int r = 0; r < 4; ++r) {
        if (costs[r] != Sender) continue;
        if (!jobs::isNumber(costs[r]->Text())) {
            refuse(costs[r], std::string("Invalid Input for ") + names[r]);
            return;
        }
        // Only tidies the typed amount into money form; no estimate follows, as these costs are
        // entered by hand.
        costs[r]->setText(rtl::MoneyText(rtl::StrToFloat(costs[r]->Text())));
        return;
    }
}

void TForm32::Button1Click(forms::TObject*) {
    const std::string fail = "Unable to add Ink - ";
    // A refusal returns before the modal result is set, which keeps the dialog open. The name is
    // required under every method, even where its field is hidden.
    if (Edit1->Text().empty()) {
        refuse(Edit1, fail + "Invalid Color");
        return;
    }
    if (RadioButton1->Checked()) {
        forms::TEdit* const costs[] = {Edit2, Edit3, Edit4, Edit9};
        const char* const names[] = {"Job Cost", "Quote Run 1", "Quote Run 2", "Quote Run 3"};
        // Empty fields are reported before malformed ones: a blank Quote Run 3 comes up ahead of a
        // bad Job Cost. Disabled runs are checked too, so they must also hold a number.
        for (int r = 0; r < 4; ++r)
            if (costs[r]->Text().empty()) return void(refuse(costs[r], fail + "Invalid Input for " + names[r]));
        for (int r = 0; r < 4; ++r)
            if (!jobs::isNumber(costs[r]->Text()))
                return void(refuse(costs[r], fail + "Invalid Input for " + names[r]));
    }
    if (RadioButton3->Checked()) {
        if (Edit1->Text() == "N.A." &&
            forms::MessageDlg("Are you sure you want to have you color set as N.A.? If you do, your ink details are "
                              "not included in the costing",
                              forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) != forms::mrYes)
            return;
        forms::TComboBox* const boxes[] = {ComboBox1, ComboBox2, ComboBox3, ComboBox4};
        forms::TEdit* const percents[] = {Edit5, Edit6, Edit7, Edit8};
        // All four colours are checked before any percentage, and every percentage must be a
        // number before the total is taken: 50, 30, 20 and 0 pass, while 50, 30, 10 and 0 make 90
        // and are refused.
        for (int k = 0; k < 4; ++k)
            if (!jobs::isValidChoice(boxes[k]->Text(), *boxes[k]))
                return void(refuse(boxes[k], fail + "Invalid Input for Color " + std::to_string(k + 1)));
        std::array<long double, 4> values{};
        for (int k = 0; k < 4; ++k) {
            if (!jobs::isNumber(percents[k]->Text()))
                return void(
                    refuse(percents[k], fail + "Invalid Input for Color " + std::to_string(k + 1) + " Percentage"));
            values[static_cast<std::size_t>(k)] = rtl::StrToFloat(percents[k]->Text());
        }
        if (!costing::mixTotalIsHundred(values))
            return void(refuse(Edit5, fail + "Invalid Total for Mixing Percentages, this must equal 100%"));
    }
    const std::string& predefined = ComboBox5->Text();
    if (RadioButton2->Checked() && (predefined.empty() || predefined == "N.A." || predefined == "None"))
        return void(refuse(ComboBox5, fail + "Invalid Input for Predefined Color"));
    // Applies to every method, because OKroutine stores this box's text in column 5 whichever
    // method is on.
    if (!jobs::isValidChoice(predefined, *ComboBox5))
        return void(refuse(ComboBox5, fail + "Invalid Input for Predefined Color"));
    setModalResult(forms::mrOk);
}

void TForm32::OKroutine() {
    const std::vector<int> rows = targetRows(Caption());
    const int method = RadioButton1->Checked()   ? Estimate
                       : RadioButton2->Checked() ? Predefined
                       : RadioButton3->Checked() ? Mixture
                       : RadioButton4->Checked() ? Ignore
                                                 : Average;
    const int mixing = RadioButton6->Checked() ? 1 : RadioButton7->Checked() ? 2 : 0;
    const std::string code = costing::inkMethodCodeText(method, mixing);
    const std::string coverage = std::to_string(SpinEdit1->Value());
    // Copied before any row is written, so handlers set off by the writes cannot change what later
    // rows receive. The order must match the columns openInkRow reads.
    const std::string values[15] = {
        Edit2->Text(), Edit3->Text(),     Edit4->Text(),     Edit9->Text(),     ComboBox5->Text(),
        coverage,      ComboBox1->Text(), ComboBox2->Text(), ComboBox3->Text(), ComboBox4->Text(),
        Edit5->Text(), Edit6->Text(),     Edit7->Text(),     Edit8->Text(),     code};
    // The colour name first: its change handler re-prices with the row as it stood.
    const std::string name = Edit1->Text();
    for (int row : rows) {
        runDetailsName(row)->setText(name);
        for (int c = 1; c <= 15; ++c) Form2->inkCell(row, c)->setText(values[c - 1]);
    }
    for (int row : rows) {
        guidedName(row)->setText(name);
        for (int c = 1; c <= 15; ++c) Form48->inkCell(row, c)->setText(values[c - 1]);
    }
    // Follows the writes to both editors, so the tallies find the complete rows.
    costing::e_tally_13b("l");
    costing::e_tally_6("l");
}

namespace {

void writeEstimates(TForm32& f, const std::optional<std::array<std::string, 4>>& texts) {
    // Without an estimate the costs already shown stay. The texts come with quote runs 1 to 3
    // first and the job last, unlike the grid, where the job is column 1.
    if (!texts) return;
    forms::TEdit* const costs[] = {f.Edit3, f.Edit4, f.Edit9, f.Edit2};
    for (std::size_t i = 0; i < 4; ++i) costs[i]->setText((*texts)[i]);
}

}  // namespace

void TForm32::predefup() {
    // The two settings lists run in parallel: the cost sits at the index of the colour's name. The
    // bound covers a shorter cost list; when nothing is found, the label keeps its former cost.
    const int index = Form4->ListBox20->Items().IndexOfExact(ComboBox5->Text());
    if (index >= 0 && index < Form4->ListBox20a->Items().Count())
        Label18->setCaption(Form4->ListBox20a->Items()[index]);
    costing::InkDialogInk ink;
    ink.colour = chosenOrNone(*ComboBox5);
    ink.coverage = SpinEdit1->Value();
    writeEstimates(*this, costing::inkDialogEstimates(ink, costing::ItemTexts::live(Form2->CurrentSlotNumber)));
}

void TForm32::predefup2() {
    // Percentages go over as typed, while coverage comes from the same control as for a predefined
    // colour. The estimate is made against the texts of the item slot open in the Run window.
    costing::InkDialogInk ink;
    ink.mixture = true;
    ink.mixColours = {chosenOrNone(*ComboBox1), chosenOrNone(*ComboBox2), chosenOrNone(*ComboBox3),
                      chosenOrNone(*ComboBox4)};
    ink.mixPercents = {Edit5->Text(), Edit6->Text(), Edit7->Text(), Edit8->Text()};
    ink.coverage = SpinEdit1->Value();
    writeEstimates(*this, costing::inkDialogEstimates(ink, costing::ItemTexts::live(Form2->CurrentSlotNumber)));
}
