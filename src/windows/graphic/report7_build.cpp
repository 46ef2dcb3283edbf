// "Table Properties": "Finish" and the builder that lays the table into the designer's pools.
//
// The builder works in builder coordinates (x with the page's left edge at 280, y from the top of
// the section, both at about half scale) and hands every rule and text to the designer's
// placing routines, which double them into stored positions. Its rules and texts are entered in
// the table's member lists in the order they are laid: header part, body part, closing part;
// texts as header texts, then the cells row by row.
#include "windows/graphic/report7.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/graphic/report1.h"
#include "rtl/numbers.h"
#include "startup/job_file_check.h"

namespace {

// Judges whether the described table can go into the designer and then lays it there. On Finish
// the fonts are checked first, the preview is repainted so that Geometry follows the fields, and
// each section concerned is tested for free slots; only then does the dialog close with OK. The
// builder takes Geometry from that last paint, empties the table's member lists, stores its record
// and lays the rules and texts part by part. A spanning table gets one part on each of the three
// tabs, any other table gets all its parts in a single section.
constexpr const char* kSectionNames[] = {"Header", "Individual Jobs", "Footer"};

void error(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtError, forms::mbOK); }

void inform(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtInformation, forms::mbOK); }

bool isSpanning(const Treport7& t) { return t.ComboBox1->Text() == paperwork::kSpanningTable; }

// Free slots of a section: lines 2 to 100 (the only ones the rule routine hands out), texts 1 to 200.
int freeLines(const Treport1::Section& s) {
    int n = 0;
    for (std::size_t k = 1; k < s.Shape.size(); ++k) n += paperwork::isFreeSlot(*s.Shape[k]);
    return n;
}

int freeTexts(const Treport1::Section& s) {
    int n = 0;
    for (const forms::TRichEdit* c : s.RichEdit) n += paperwork::isFreeSlot(*c);
    return n;
}

std::string boolField(bool b) { return b ? "true" : "false"; }

}  // namespace

paperwork::TableRecord Treport7::record() const {
    // The record is empty to begin with and 28 fields are filled, so the last eight stay empty.
    // Position alone tells the fields apart, so the order must not change: the Left Dimensions
    // (Edit7 to Edit9) come before the Top Dimensions (Edit6, Edit5).
    paperwork::TableRecord r{};
    const std::string fields[] = {
        ComboBox1->Text(),
        boolField(CheckBox1->Checked()),
        ComboBox2->Text(),
        ComboBox6->Text(),
        ComboBox3->Text(),
        paperwork::colourField(Shape7->Brush().Color),
        ComboBox7->Text(),
        Edit14->Text(),
        Edit15->Text(),
        Edit7->Text(),
        Edit8->Text(),
        Edit9->Text(),
        Edit6->Text(),
        Edit5->Text(),
        ComboBox4->Text(),
        ComboBox5->Text(),
        paperwork::colourField(Shape8->Brush().Color),
        boolField(CheckBox2->Checked()),
        boolField(CheckBox3->Checked()),
        boolField(CheckBox4->Checked()),
        boolField(CheckBox5->Checked()),
        ComboBox8->Text(),
        ComboBox9->Text(),
        paperwork::colourField(Shape27->Brush().Color),
        boolField(CheckBox6->Checked()),
        boolField(CheckBox7->Checked()),
        boolField(CheckBox8->Checked()),
        boolField(CheckBox9->Checked()),
    };
    for (std::size_t k = 0; k < std::size(fields); ++k) r[k] = fields[k];
    return r;
}

// A table being edited is released before it is rebuilt, so what it took counts as free.
bool Treport7::roomFor(int section) {
    const bool spanning = isSpanning(*this);
    const int columns = rtl::StrToIntDef(ComboBox2->Text(), 0);
    const int rows = rtl::StrToIntDef(ComboBox6->Text(), 0);
    const paperwork::TableTakes takes = paperwork::tableTakes(spanning, section, CheckBox1->Checked(), columns, rows);
    paperwork::TableTakes old;
    // Label21 to Label23 still hold the table as it was when the dialog was shown, so this yields
    // what the old table occupies. For a new table the credit stays as TableTakes starts.
    if (Label24->Caption() == "existing")
        old = paperwork::tableTakes(spanning, section, Label21->Caption() == "yes",
                                    rtl::StrToIntDef(Label22->Caption(), 0), rtl::StrToIntDef(Label23->Caption(), 0));
    const auto s = static_cast<std::size_t>(section);
    const Treport1::Section& pools = report1->Sections[s];
    const std::string tab = std::string(spanning ? " in the " : " on the ") + kSectionNames[s] + " tab";
    bool room = true;
    // An exact fit passes. With 10 free lines, 12 held by the old table and 20 needed, 22 is not
    // below 20 and there is room; needing 23 fails.
    if (freeLines(pools) + old.lines[s] < takes.lines[s]) {
        error("You cannot insert this table, as this would create more than 100 different lines" + tab);
        room = false;
    }
    // The closing part of a spanning table consists of rules alone, so its Footer needs no room
    // for texts. This test runs even if the lines failed, so both messages can appear.
    if ((!spanning || section != 2) && freeTexts(pools) + old.texts[s] < takes.texts[s]) {
        error(std::string("You cannot insert this table, as this would create more than 200 different ") +
              (spanning ? "groups" : "group") + " of text" + tab);
        room = false;
    }
    return room;
}

void Treport7::Button41Click(forms::TObject*) {
    struct FontCheck {
        bool failed;
        const char* message;
        forms::TComboBox* field;
    };
    int headerSize = 0, remainingSize = 0;
    const bool headerWhole = rtl::TryStrToInt(ComboBox5->Text(), headerSize);
    const bool remainingWhole = rtl::TryStrToInt(ComboBox9->Text(), remainingSize);
    // The order decides which message is shown, as the loop stops at the first failure and puts
    // the focus on its field. A size that is not a whole number must be caught before the size is
    // compared with 10, otherwise the message would be about the minimum.
    const FontCheck checks[] = {
        {!startup::checkcombo(ComboBox4->Text(), *ComboBox4), "Invalid Input for Header Font", ComboBox4},
        {!startup::checkcombo(ComboBox8->Text(), *ComboBox8), "Invalid Input for Remaining Font", ComboBox8},
        {!headerWhole, "Invalid Input for Header Font Size", ComboBox5},
        {!remainingWhole, "Invalid Input for Remaining Text Font Size", ComboBox9},
        {headerSize < 10, "Invalid Input for Header Font Size, this must at least 10pt", ComboBox5},
        {remainingSize < 10, "Invalid Input for Remaining Text Font Size, this must at least 10pt", ComboBox9},
    };
    for (const FontCheck& check : checks) {
        if (!check.failed) continue;
        error(check.message);
        check.field->SetFocus();
        return;
    }
    ppaint();
    ppaint();
    bool room = true;
    if (isSpanning(*this)) {
        // roomFor stands before the && so that it runs for all three sections even after one has
        // failed; the other way round, later sections would go unreported.
        for (int s = 0; s < 3; ++s) room = roomFor(s) && room;
    } else {
        room = roomFor(report1->tableSection(4));
    }
    // Without room the modal result is left alone, so the dialog stays open with its fields for
    // the user to reduce the table.
    if (room) setModalResult(forms::mrOk);
}

// Needs a completed paint beforehand, because it starts from the Geometry the paint left, and a
// caption that is exactly "Insert Table" for a new table; any other caption rebuilds the table
// numbered CurrentTableNumber.
void Treport7::OKroutine() {
    Treport1& d = *report1;
    // A control's Top in a scroll box is relative to the scrolled view, so the frames go back to
    // the top before anything is placed by its distance from the section's start.
    for (forms::TScrollBox* frame : {d.Frame22, d.Frame23, d.Frame24}) frame->VertScrollBar().setPosition(0);
    Geometry = paperwork::tableBuildVerticals(fieldTexts(), Geometry);
    const paperwork::TablePreviewGeometry& g = Geometry;
    const bool inserting = Caption() == "Insert Table";
    int k = d.CurrentTableNumber;
    if (inserting) {
        // The designer's own Label9 holds the number of the last table: "6" makes this one table 7
        // and the caption becomes "7". A caption that is not a number counts as 0, giving table 1.
        k = rtl::StrToIntDef(d.Label9->Caption(), 0) + 1;
        d.Label9->setCaption(std::to_string(k));
    }
    forms::TTabSheet* const shown = d.PageControl1->ActivePage();

    // Takes the old table's controls off the page and empties its lists in every section, for
    // rules and texts alike. This is the release that roomFor's credit for an existing table
    // relies on, so it has to come before any new rule or text is placed.
    if (k >= 1 && k <= paperwork::kTemplateTables)
        for (int entry = 0; entry < paperwork::kMemberEntries; ++entry)
            for (int s = 0; s < paperwork::kTemplateSections; ++s)
                for (const bool texts : {false, true}) {
                    // A reference into the list, so that setting it to null empties the entry
                    // itself and not a copy.
                    forms::TControl*& member =
                        d.TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(s, texts, k))]
                                          [static_cast<std::size_t>(entry)];
                    if (member) member->setTop(paperwork::kParkedTop);
                    member = nullptr;
                }

    d.RuleMemberCursor = 1;
    d.TextMemberCursor = 1;
    const paperwork::TableRecord fields = record();
    if (inserting) {
        // Editing finds table k at index k - 1, so the appended record has to land there: the
        // number in the designer's Label9 and the length of the registry must grow together.
        d.TableRegistry.push_back(fields);
    } else if (k >= 1 && k <= static_cast<int>(d.TableRegistry.size())) {
        paperwork::TableRecord& row = d.TableRegistry[static_cast<std::size_t>(k - 1)];
        // Only the 28 fields the dialog sets are copied; the last eight of the existing row keep
        // their contents.
        for (std::size_t f = 0; f < 28; ++f) row[f] = fields[f];
    }

    const bool spanning = g.spanning;
    const int columns = rtl::StrToIntDef(ComboBox2->Text(), 0);
    const std::vector<int> inner = paperwork::innerColumnRules(g);
    // Draws the upright rules of one part from top to bottom: both outer edges and one for each
    // inner column boundary, so two inner boundaries give four rules.
    const auto frame = [&](int top, int bottom, int part) {
        d.addshapev(g.TableLeftX, top, g.TableLeftX, bottom, 1, part);
        d.addshapev(g.TableRightX, top, g.TableRightX, bottom, 1, part);
        for (int x : inner) d.addshapev(x, top, x, bottom, 1, part);
    };
    // Cells of one row at y: column 1 anchored left, the others right at their column's edge.
    const auto cells = [&](int row, int y, int part) {
        // The cell is dereferenced directly, while cell() returns null outside 8 rows and 4
        // columns; row and column counts must stay within the grid.
        d.addremtext(g.FirstColumnTextX, y, *cell(row, 1), 1, part, "left");
        for (int c = 2; c <= columns; ++c) d.remtextpos(paperwork::columnRightEdge(g, c), y, *cell(row, c), part);
    };

    if (spanning) {
        inform("Please wait a few seconds for the table to be drawn/redrawn");
        d.PageControl1->setActivePage(d.TabSheet1);
    }
    if (CheckBox1->Checked()) {
        d.addshapeh(g.TableLeftX, g.HeaderRuleY, g.TableRightX, g.HeaderRuleY, 1, 4);
        frame(g.HeaderRuleY, g.HeaderBandBottomY, 4);
        d.addheadtext(g.FirstColumnTextX, g.HeaderTextY, headerText(1), 1, 4, "left");
        for (int c = 2; c <= columns; ++c)
            d.addheadtext(paperwork::columnRightEdge(g, c), g.HeaderTextY, headerText(c), 1, 4, "right");
    }

    if (spanning) d.PageControl1->setActivePage(d.TabSheet2);
    // On its own tab the body of a spanning table starts at 1 and keeps only its height from the
    // preview. A body from 140 to 200 is 60 high and runs from 1 to 61 there, but stays at 140 to
    // 200 in a single section.
    const int y0 = spanning ? 1 : g.BodyTopY;
    const int bodyHeight = g.BodyBottomY - g.BodyTopY;
    d.addshapeh(g.TableLeftX, y0, g.TableRightX, y0, 1, 5);
    frame(y0, y0 + bodyHeight, 5);
    if (spanning) {
        // A spanning table lays just the first row of cells, whatever number of rows is chosen.
        cells(1, paperwork::ruleThickness(ComboBox3->Text()).t + 4, 2);
    } else {
        // Cell texts hang as far below their row's rule as the header text does below the header's
        // rule. With the header rule at 100 and its text at 106, a row at 140 gets its texts at
        // 146.
        const int textDrop = g.HeaderTextY - g.HeaderRuleY;
        for (std::size_t r = 0; r < g.rowTops.size(); ++r) {
            const int y = g.rowTops[r];
            d.addshapeh(g.TableLeftX, y, g.TableRightX, y, 1, 5);
            cells(static_cast<int>(r) + 1, y + textDrop, 5);
        }
    }

    if (spanning) d.PageControl1->setActivePage(d.TabSheet3);
    const int yTop = spanning ? 0 : g.FooterPartTopY;
    // Edit9 is in screen pixels and the builder works at half scale, so "80" puts the closing rule
    // at 40, measured from the top of the Footer tab.
    const int yBottom = spanning ? rtl::StrToIntDef(Edit9->Text(), 0) / 2 : g.FooterPartBottomY;
    d.addshapeh(g.TableLeftX, yBottom, g.TableRightX + paperwork::ruleThickness(ComboBox3->Text()).h, yBottom, 1, 6);
    frame(yTop, yBottom, 6);

    if (spanning) {
        // Only a spanning table switches tabs, so only then is the user's tab brought back.
        d.PageControl1->setActivePage(shown);
        inform("The table is finished being drawn/redrawn");
    }
}
