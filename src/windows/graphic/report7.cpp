// "Table Properties": the handlers of both pages and the cell editor.
#include "windows/graphic/report7.h"

#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report6.h"
#include "paperwork/text/variable_lists.h"
#include "rtl/numbers.h"
#include "startup/job_file_check.h"
#include "startup/run_state.h"
#include "windows/settings/form4.h"

#include <algorithm>
#include <functional>
#include <set>

Treport7* report7 = nullptr;

namespace {

bool wholeNumber(const std::string& text, int& n) { return rtl::TryStrToInt(text, n); }

// Both ends are included: with 1 and 4, "4" passes while "5", "0" and "two" fail.
bool countBetween(const std::string& text, int first, int last) {
    int n = 0;
    return wholeNumber(text, n) && n >= first && n <= last;
}

void error(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtError, forms::mbOK); }

// One page-1 check: fails when `bad` holds; the message, then the focus on the field (if any).
struct FieldCheck {
    std::function<bool()> bad;
    const char* message;
    // May be null, in which case the message is shown and the focus stays where it is.
    forms::TWinControl* focus;
};

}  // namespace

void Treport7::wire() {
    OnShow = forms::handler(this, &Treport7::FormShow);
    PaintBox1->OnPaint = forms::handler(this, &Treport7::FormPaint);
    Timer1->OnTimer = forms::handler(this, &Treport7::Timer1Timer);
    Button4->OnClick = forms::handler(this, &Treport7::Button4Click);
    // Leaving one of these fields runs the same handler as Button4, so it checks the whole of page
    // one and not just the field being left.
    for (forms::TEdit* e : {Edit5, Edit6, Edit7, Edit8, Edit9, Edit14, Edit15})
        e->OnExit = forms::handler(this, &Treport7::Button4Click);
    ComboBox2->OnExit = forms::handler(this, &Treport7::ComboBox2Exit);
    ComboBox6->OnExit = forms::handler(this, &Treport7::ComboBox6Exit);
    ComboBox6->OnChange = forms::handler(this, &Treport7::ComboBox6Change);
    ComboBox7->OnChange = forms::handler(this, &Treport7::ComboBox7Change);
    CheckBox1->OnClick = forms::handler(this, &Treport7::CheckBox1Click);
    Button3->OnClick = forms::handler(this, &Treport7::Button3Click);
    Button5->OnClick = forms::handler(this, &Treport7::Button5Click);
    Button40->OnClick = forms::handler(this, &Treport7::Button40Click);
    ComboBox4->OnChange = forms::handler(this, &Treport7::ComboBox4Change);
    ComboBox8->OnChange = forms::handler(this, &Treport7::ComboBox8Change);
    Button1->OnClick = forms::handler(this, &Treport7::Button1Click);
    Button43->OnClick = forms::handler(this, &Treport7::Button43Click);
    Button41->OnClick = forms::handler(this, &Treport7::Button41Click);
    // The cell buttons share one handler, which finds the cell by comparing Sender with the grid.
    for (forms::TButton* b : CellButton) b->OnClick = forms::handler(this, &Treport7::Button8Click);
}

// Maps a column to its header edit. The numbering is shifted: column 1 is Edit4b, and columns 2 to
// 4 are Edit1b to Edit3b. Any other column gives null, which headerText turns into an empty
// string.
forms::TCustomEdit* Treport7::headerEdit(int column) const {
    switch (column) {
        case 1:
            return Edit4b;
        case 2:
            return Edit1b;
        case 3:
            return Edit2b;
        case 4:
            return Edit3b;
        default:
            return nullptr;
    }
}

std::string Treport7::headerText(int column) const {
    const forms::TCustomEdit* e = headerEdit(column);
    if (!e) return {};
    const std::string text = e->Text();
    // Keeps the first line of the header. Without a line break find_first_of returns npos, and
    // substr then yields the whole text.
    return text.substr(0, text.find_first_of("\r\n"));
}

// The font lists hold the screen's fonts and the settings' report font, which "Insert Table..."
// presets: a shop whose report font this machine lacks can still finish a table.
void Treport7::FormShow(forms::TObject*) {
    // The set sorts the names and drops duplicates, so a report font that the screen also lists
    // appears once.
    std::set<std::string> fonts;
    for (const std::string& f : forms::Screen->Fonts()) fonts.insert(f);
    if (!Form4->ComboBox29->Text().empty()) fonts.insert(Form4->ComboBox29->Text());
    for (forms::TComboBox* c : {ComboBox4, ComboBox8}) {
        // The chosen name is read before the items are replaced and put back afterwards, so
        // refilling the list cannot lose the choice.
        const std::string name = c->Text();
        c->Items().Assign(std::vector<std::string>(fonts.begin(), fonts.end()));
        c->setText(name);
    }
    // Clearing the flag allows one more delayed repaint from Timer1 each time the form is shown.
    TimerPaintDone = false;
    Timer1->setEnabled(true);
    if (Caption() == "Edit Table" && report1) report1->loadTableTexts();
    ppaint();
    Edit4b->setVisible(CheckBox1->Checked());
    Label21->setCaption(CheckBox1->Checked() ? "yes" : "no");
    Label22->setCaption(ComboBox2->Text());
    Label23->setCaption(ComboBox6->Text());
    // A centred table has its left position computed, so the field and its label are disabled;
    // ComboBox7Change applies the same rule.
    const bool free = ComboBox7->Text() != "Center";
    Edit14->setEnabled(free);
    Label17->setEnabled(free);
}

void Treport7::FormPaint(forms::TObject*) {
    // While the flag is clear, the picture is rebuilt here first; otherwise the stored picture_ is
    // simply copied to the box.
    if (!PreviewPainted) {
        // A paint of the box never asks the user anything: fields that are not numbers yet leave
        // the picture as it was until a handler repaints.
        try {
            ppaint();
        } catch (const std::exception&) {}
    }
    PaintBox1->Canvas() = picture_;
}

void Treport7::Timer1Timer(forms::TObject*) {
    // The timer is not switched off here, so later ticks come through and are stopped by this
    // flag.
    if (TimerPaintDone) return;
    TimerPaintDone = true;
    ppaint();
}

// Checks page one field by field and stops at the first failure, so the user sees one message at a
// time. rowsFirst only swaps the order of the row and thickness checks: Button4Click asks for rows
// first, Button1Click for thickness first.
bool Treport7::pageOneValid(bool rowsFirst) {
    const FieldCheck columns{[this] { return !countBetween(ComboBox2->Text(), 1, 4); },
                             "Invalid Input for No. of Columns", ComboBox2};
    const FieldCheck rows{[this] { return !countBetween(ComboBox6->Text(), 1, 8); }, "Invalid Input for No. of Rows",
                          ComboBox6};
    // A thickness of 0 from ruleThickness counts as invalid input.
    const FieldCheck thickness{[this] { return paperwork::ruleThickness(ComboBox3->Text()).t == 0; },
                               "Invalid Input for No. of Pixels", ComboBox3};
    // Builds a check that the field holds a whole number, without a range. The edit pointer is
    // captured by value because the check runs after this lambda has returned.
    const auto whole = [](forms::TEdit* e, const char* message) {
        return FieldCheck{[e] {
                              int n = 0;
                              return !wholeNumber(e->Text(), n);
                          },
                          message, e};
    };
    // The order here is the order in which faults are reported. The predicates read the fields
    // when the loop below calls them, not while the list is built.
    const std::vector<FieldCheck> checks = {
        columns,
        rowsFirst ? rows : thickness,
        rowsFirst ? thickness : rows,
        {[this] { return !startup::checkcombo(ComboBox7->Text(), *ComboBox7); }, "Invalid Input for Table Alignment",
         nullptr},
        whole(Edit14, "Invalid Input for Left Position"),
        whole(Edit15, "Invalid Input for Top Position"),
        whole(Edit6, "Invalid Input for Top Dimension 1"),
        whole(Edit5, "Invalid Input for Top Dimension 2"),
        whole(Edit7, "Invalid Input for Left Dimension 1"),
        whole(Edit8, "Invalid Input for Left Dimension 2"),
        whole(Edit9, "Invalid Input for Left Dimension 3"),
    };
    for (const FieldCheck& check : checks) {
        if (!check.bad()) continue;
        error(check.message);
        if (check.focus) check.focus->SetFocus();
        return false;
    }
    return true;
}

void Treport7::Button4Click(forms::TObject*) {
    if (pageOneValid(true)) ppaint();
}

// Repaints as soon as the text is a number and stays silent otherwise; the range of 1 to 4 is
// tested in pageOneValid.
void Treport7::ComboBox2Exit(forms::TObject*) {
    int n = 0;
    if (wholeNumber(ComboBox2->Text(), n)) ppaint();
}

void Treport7::ComboBox6Exit(forms::TObject*) {
    int n = 0;
    if (wholeNumber(ComboBox6->Text(), n)) ppaint();
}

// Eight rows need a body of at least 230 pixels for their texts.
void Treport7::ComboBox6Change(forms::TObject*) {
    int rows = 0;
    if (!wholeNumber(ComboBox6->Text(), rows)) {
        error("Invalid Input for No. of Rows");
        ComboBox6->SetFocus();
        return;
    }
    long double height = 0;
    if (ComboBox6->Text() != "8" || !rtl::TryStrToFloat(Edit8->Text(), height) || height >= 210) return;
    forms::MessageDlg("The height of the table has been increased from " + Edit8->Text() +
                          " pixels to 230 pixels to fit the text in.",
                      forms::TMsgDlgType::mtInformation, forms::mbOK);
    Edit8->setText("230");
    // Marks the stored picture as out of date, since the height it was drawn with has just
    // changed.
    PreviewPainted = false;
    ppaint();
}

void Treport7::ComboBox7Change(forms::TObject*) {
    const std::string alignment = ComboBox7->Text();
    if (!startup::checkcombo(alignment, *ComboBox7)) {
        error("Invalid Input for Table Alignment");
        return;
    }
    // "Left" pins the table to 0. For the other alignments the position is computed from the
    // alignment and the first top dimension in Edit6.
    if (alignment == "Left") Edit14->setText("0");
    if (alignment != "Left")
        Edit14->setText(std::to_string(paperwork::alignedTableLeft(alignment, rtl::StrToInt(Edit6->Text()))));
    const bool free = alignment != "Center";
    Edit14->setEnabled(free);
    Label17->setEnabled(free);
}

void Treport7::showHeaderEdits() {
    const bool header = CheckBox1->Checked();
    int columns = 0;
    wholeNumber(ComboBox2->Text(), columns);
    // Column 1 keeps its edit whenever the header is on, even if the column count is no number.
    // With a header and 2 columns, Edit4b and Edit1b show and the other two are hidden.
    for (int c = 1; c <= 4; ++c) headerEdit(c)->setVisible(header && (c == 1 || c <= columns));
}

void Treport7::CheckBox1Click(forms::TObject*) {
    const bool header = CheckBox1->Checked();
    for (forms::TControl* c :
         std::initializer_list<forms::TControl*>{Label10, Label11, Label12, Button5, Shape8, ComboBox4, ComboBox5,
                                                 CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        c->setEnabled(header);
    showHeaderEdits();
}

namespace {

// The swatch's brush holds the chosen colour. The dialog opens on that colour, and cancelling
// leaves the swatch as it was.
void pickColour(forms::TColorDialog& dialog, forms::TShape& swatch) {
    dialog.Color = swatch.Brush().Color;
    if (!dialog.Execute()) return;
    swatch.setBrush({dialog.Color, forms::TBrushStyle::bsSolid});
}

}  // namespace

void Treport7::Button3Click(forms::TObject*) { pickColour(*ColorDialog1, *Shape7); }
void Treport7::Button5Click(forms::TObject*) { pickColour(*ColorDialog2, *Shape8); }
void Treport7::Button40Click(forms::TObject*) { pickColour(*ColorDialog3, *Shape27); }

// Reports a bad font without moving the focus or blocking anything; Button43Click repeats the
// check and does stop on it.
void Treport7::ComboBox4Change(forms::TObject*) {
    if (!startup::checkcombo(ComboBox4->Text(), *ComboBox4)) error("Invalid Input for Header Font");
}

void Treport7::ComboBox8Change(forms::TObject*) {
    if (!startup::checkcombo(ComboBox8->Text(), *ComboBox8)) error("Invalid Input for Remaining Font");
}

// Page two is Panel1, moved into view once page one is valid. The layout comes first because it
// depends on the column count, row count, table kind and header chosen on page one.
void Treport7::Button1Click(forms::TObject*) {
    if (!pageOneValid(false)) return;
    layoutPageTwo();
    Panel1->setLeft(8);
}

// The grid shows the columns and rows in use; a spanning table has one tall row whose buttons
// lie under the cells.
void Treport7::layoutPageTwo() {
    // These starting values are replaced by the fields; a spanning table then goes back to one row
    // whatever ComboBox6 holds.
    int columns = 4, rows = 1;
    wholeNumber(ComboBox2->Text(), columns);
    wholeNumber(ComboBox6->Text(), rows);
    const bool spanning = ComboBox1->Text() == paperwork::kSpanningTable;
    if (spanning) rows = 1;
    const bool header = CheckBox1->Checked();
    // The header row takes the 24 pixels above the first body row at 78, so the column rules start
    // at 54 with a header.
    const int gridTop = header ? 54 : 78;
    // Each body row is 56 pixels high: 3 rows end at 78 + 168 = 246. The spanning row ends at 212,
    // leaving room for the buttons under its cells.
    const int gridBottom = spanning ? 212 : 78 + 56 * rows;
    constexpr int widths[] = {239, 367, 495, 623};
    // The clamp keeps the index inside the array for any column count; 2 columns give widths[1],
    // 367.
    const int width = widths[std::clamp(columns, 1, 4) - 1];
    for (std::size_t k = 0; k < GridColumnRule.size(); ++k) {
        GridColumnRule[k]->SetBounds(GridColumnRule[k]->Left(), gridTop, 1, gridBottom - gridTop);
        // A grid of n columns needs n + 1 rules: with 2 columns, rules 0, 1 and 2 are shown.
        GridColumnRule[k]->setVisible(static_cast<int>(k) <= columns);
    }
    for (std::size_t k = 0; k < GridRowRule.size(); ++k) {
        const int under = static_cast<int>(k) - 1;  // the row above the rule, 0 for the rule at 78
        // Rule 0 is the top of the header and rule 1 the top of the body at 78. In a normal table
        // rule 2 lies at 78 + 56 = 134; in a spanning table it closes the tall row at 212.
        const int y = k == 0 ? 54 : (spanning && under == 1 ? 212 : 78 + 56 * under);
        GridRowRule[k]->SetBounds(206, y, width, 1);
        GridRowRule[k]->setVisible(k == 0 ? header : under <= rows);
    }
    constexpr int cellX[] = {210, 448, 576, 704};
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 4; ++c) {
            forms::TRichEdit* e = cell(r, c);
            forms::TButton* b = cellButton(r, c);
            const bool shown = r <= rows && c <= columns;
            e->setVisible(shown);
            b->setVisible(shown);
            // Only row 1 changes shape between the two table kinds, so the other rows keep their
            // bounds. Both branches below set everything again, because the kind may have changed
            // since the last layout.
            if (r != 1) continue;
            const int x = cellX[c - 1];
            if (spanning) {
                e->SetBounds(x, 79, c == 1 ? 234 : 121, 100);
                b->SetBounds(x, 186, 100, 25);
                b->setCaption("Add/Edit Text");
            } else {
                e->SetBounds(x, 79, c == 1 ? 199 : 97, 53);
                // The button sits at the right of its cell: column 1 puts it at 210 + 206 = 416,
                // column 2 at 448 + 96 = 544.
                b->SetBounds(x + (c == 1 ? 206 : 96), 90, 25, 25);
                b->setCaption("...");
            }
        }
    // The column count may differ from the last layout, so the header edits are matched to it
    // again.
    showHeaderEdits();
}

// Leaves page two once both fonts and both sizes are acceptable; the first failure gets a message
// and the focus, and the panel stays. The number read into n is used just for the test.
void Treport7::Button43Click(forms::TObject*) {
    int n = 0;
    if (!startup::checkcombo(ComboBox4->Text(), *ComboBox4)) {
        error("Invalid Input for Header Font");
        ComboBox4->SetFocus();
        return;
    }
    if (!startup::checkcombo(ComboBox8->Text(), *ComboBox8)) {
        error("Invalid Input for Remaining Font");
        ComboBox8->SetFocus();
        return;
    }
    if (!wholeNumber(ComboBox5->Text(), n)) {
        error("Invalid Input for Header Font Size");
        ComboBox5->SetFocus();
        return;
    }
    if (!wholeNumber(ComboBox9->Text(), n)) {
        error("Invalid Input for Remaining Text Font Size");
        ComboBox9->SetFocus();
        return;
    }
    // Moves the panel out of view instead of hiding it; Button1Click brings it back to 8.
    Panel1->setLeft(1000);
    ppaint();
}

void Treport7::Button8Click(forms::TObject* Sender) {
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 4; ++c)
            if (cellButton(r, c) == Sender) return showtextdia(*cell(r, c));
}

// A spanning table shows all three captions at their own heights; otherwise just the caption of
// the given section shows, at 200. Without spanning, section indexes targets and must be 0 to 2.
void Treport7::showSpan(bool spanning, int section) {
    forms::TLabel* const captions[] = {Label1, Label2, Label3};
    constexpr int spanningTops[] = {192, 296, 440};
    for (int k = 0; k < 3; ++k) {
        captions[k]->setVisible(spanning || k == section);
        captions[k]->setTop(spanning ? spanningTops[k] : 200);
    }
    static const char* const targets[] = {"Tabsheet8", "Tabsheet9", "Tabsheet10"};
    startup::run().InsertVariableTarget = spanning ? "Tabsheet9" : targets[section];
}

// The cell is edited in "Text Properties" in its reduced cell mode; its OK writes the lines back.
void Treport7::showtextdia(forms::TRichEdit& cell) {
    int number = 0;
    // The name counts from 1, so RichEdit[0] becomes "richedit1"; a cell outside the array would
    // give 0.
    for (std::size_t k = 0; k < RichEdit.size(); ++k)
        if (RichEdit[k] == &cell) number = static_cast<int>(k) + 1;
    bool firstColumn = false;
    // The parameter hides the method cell, hence this->. The loop compares the edited cell with
    // column 1 of all eight rows.
    for (int r = 1; r <= 8; ++r) firstColumn = firstColumn || this->cell(r, 1) == &cell;
    report1->CurrentElement = &cell;
    report6->prepareForCell("richedit" + std::to_string(number), cell, remainingFont(), firstColumn);

    // A reference into the run state, so the assignments below take effect there directly. The
    // target and the variable list are settled before ShowModal, while the dialog is not yet open.
    std::string& target = startup::run().InsertVariableTarget;
    const forms::TTabSheet* tab = report1->PageControl1->ActivePage();
    if (ComboBox1->Text() == paperwork::kSpanningTable || tab == report1->TabSheet2) {
        target = "Tabsheet9";
        // This is the ComboBox1 of report1, not the one of this dialog tested above; it selects
        // between the two variable lists.
        if (report1->ComboBox1->Text() == "Use Quote Variables")
            paperwork::variableset2a();
        else
            paperwork::variableset2b();
    } else {
        target = tab == report1->TabSheet1 ? "Tabsheet8" : "Tabsheet10";
        paperwork::variableset1a();
    }
    // OKroutine runs only after OK, so any other way of closing the dialog leaves out the
    // write-back.
    if (report6->ShowModal() == forms::mrOk) report6->OKroutine();
}
