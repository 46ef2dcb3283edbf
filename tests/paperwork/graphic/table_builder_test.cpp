/*
 * Checks how tables entered in the report7 dialog are laid out as line and text controls in the
 * three report sections, and how they are read back, edited, deleted and saved. Most tests drive
 * the dialog through the fixture's insertTable and editTable, then inspect
 * report1->TableMemberLists, which holds the controls of a table by section and kind, and
 * report1->TableRegistry, which holds one record per table. Some skip the dialog and call the
 * drawing or reading methods of report1 directly, after setting the report7 fields and the Label9
 * table number themselves. Sections count from 0, table numbers from 1.
 */
#include "forms/canvas.h"
#include "forms/dialogs.h"
#include "paperwork/graphic/graphic_template.h"
#include "paperwork/graphic/table_fixture.h"

#include <algorithm>
#include <set>

namespace {

using table_test::TableTest;

// Position as given by stored() and size as held by the control, copied so that expectations can
// compare plain numbers.
struct Rule {
    int left, top, width, height;
};

class TableBuilderTest : public TableTest {
protected:
    // The text measure is static, so a test that replaces it would otherwise change text widths in
    // the tests that run after it.
    ~TableBuilderTest() override { forms::TCanvas::setTextMeasure(nullptr); }

    // The rules of table `table` in section s, in the order of their entries.
    std::vector<Rule> rules(int s, int table = 1) {
        // Null entries are skipped, so an index into the result is not an entry number. The body
        // part of a spanning table starts at entry index 6, yet its first rule is element 0 here.
        // Tests that care about entry positions use members() instead.
        std::vector<Rule> out;
        for (const forms::TControl* c :
             report1->TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(s, false, table))])
            if (c) {
                const forms::TPoint at = stored(s, *c);
                out.push_back({at.X, at.Y, c->Width(), c->Height()});
            }
        return out;
    }
    std::vector<const forms::TRichEdit*> texts(int s, int table = 1) {
        // Skips null entries as rules() does. A control that is not a TRichEdit would come back as
        // a null pointer, and the tests dereference the results without checking.
        std::vector<const forms::TRichEdit*> out;
        for (const forms::TControl* c :
             report1->TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(s, true, table))])
            if (c) out.push_back(dynamic_cast<const forms::TRichEdit*>(c));
        return out;
    }
    // Rules of "2 Pixels": a vertical one is 2 wide, whatever its height (0 for the closing part
    // of a table of one section).
    static std::vector<int> horizontalTops(const std::vector<Rule>& rs) {
        // Kept in entry order with duplicates, since two rules may share a top: the default table
        // has two at 202.
        std::vector<int> tops;
        for (const Rule& r : rs)
            if (r.width != 2) tops.push_back(r.top);
        return tops;
    }
    static std::set<int> verticalLefts(const std::vector<Rule>& rs) {
        // A set, because one column edge is drawn in several pieces with the same left, and the
        // tests care about the distinct edges.
        std::set<int> lefts;
        for (const Rule& r : rs)
            if (r.width == 2) lefts.insert(r.left);
        return lefts;
    }
    // Takes every usable line slot of a section.
    void fillLines(int s) {
        // Slot 0 is left out, as it is not one of the usable ones. Moving the top is enough to
        // make a slot count as taken.
        for (std::size_t k = 1; k < paperwork::kTemplateLines; ++k) section(s).Shape[k]->setTop(5);
    }
    // A cell of row r, column c of the dialog gets "R<r>C<c>" before Finish.
    static void nameCells(Treport7& t) {
        // Fills the whole 8 by 4 grid, whatever size the table has. Cells outside the chosen rows
        // and columns must then not show up among the laid out texts.
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 4; ++c) t.cell(r, c)->setText("R" + std::to_string(r) + "C" + std::to_string(c));
    }
};

TEST_F(TableBuilderTest, AHeaderOnlyTableOfTheDefaultsIsLaidOut) {
    insertTable(false, {}, nameCells);
    ASSERT_EQ(report1->TableRegistry.size(), 1u);
    EXPECT_EQ(report1->Label9->Caption(), "1");
    EXPECT_EQ(report1->TableRegistry[0][0], "Header Only");
    EXPECT_EQ(report1->TableRegistry[0][5], "0,0,0");
    // Nine horizontal rules and 15 verticals make 24. The 15 verticals share five column edges, so
    // each edge is not one single line.
    EXPECT_EQ(usedLines(0), 24);
    // One header row and six body rows of four columns: 7 * 4 = 28.
    EXPECT_EQ(usedTexts(0), 28);
    const std::vector<Rule> rs = rules(0);
    ASSERT_EQ(rs.size(), 24u);
    EXPECT_EQ(horizontalTops(rs), (std::vector<int>{172, 202, 202, 234, 268, 302, 334, 368, 402}));
    EXPECT_EQ(verticalLefts(rs), (std::set<int>{117, 417, 517, 617, 715}));
    EXPECT_EQ(rs[0].left, 117);
    // 117 + 598 = 715, the left of the last vertical. The closing rule is 2 wider and so also
    // covers that vertical's own width, ending at 717.
    EXPECT_EQ(rs[0].width, 598);
    EXPECT_EQ(rs[0].height, 2);
    EXPECT_EQ(rs[1].height, 30) << "the header row's left edge, 172 to 202";
    EXPECT_EQ(rs[18].width, 600) << "the closing rule";
    const auto ts = texts(0);
    ASSERT_EQ(ts.size(), 28u);
    EXPECT_EQ(ts[0]->Text(), "Details");
    EXPECT_EQ(ts[3]->Text(), "Run 3");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(stored(0, *ts[static_cast<std::size_t>(k)]).Y, 180);
    // Each text sits 8 below the rule above its row: 202 + 8 = 210, 234 + 8 = 242, and so on. The
    // header texts follow the same step, 172 + 8 = 180.
    const int rowTops[] = {210, 242, 276, 310, 342, 376};
    for (int r = 0; r < 6; ++r) {
        // The first four texts are the headers, so row r, counted from 0, starts at index 4 + 4 *
        // r.
        EXPECT_EQ(ts[static_cast<std::size_t>(4 + 4 * r)]->Text(), "R" + std::to_string(r + 1) + "C1");
        for (int c = 0; c < 4; ++c) EXPECT_EQ(stored(0, *ts[static_cast<std::size_t>(4 + 4 * r + c)]).Y, rowTops[r]);
    }
    // Both cursors count from 1 and end one past the last entry used: 24 + 1 and 28 + 1.
    EXPECT_EQ(report1->RuleMemberCursor, 25);
    EXPECT_EQ(report1->TextMemberCursor, 29);
    EXPECT_EQ(usedLines(1) + usedLines(2), 0);
}

// Each section gets one horizontal rule and five verticals, and the body gets a single row of
// cells. Building touches all three sections, but the tab that was showing beforehand must be
// active again afterwards.
TEST_F(TableBuilderTest, ASpanningTableLaysAPartInEachSection) {
    showTab(2);
    EXPECT_EQ(host->boxTextsDuring([this] { insertTable(true, {}, nameCells); }),
              (std::vector<std::string>{"Please wait a few seconds for the table to be drawn/redrawn",
                                        "The table is finished being drawn/redrawn"}));
    EXPECT_EQ(report1->PageControl1->ActivePage(), report1->TabSheet3);
    const auto header = rules(0), body = rules(1), footer = rules(2);
    EXPECT_EQ(horizontalTops(header), std::vector<int>{172});
    EXPECT_EQ(header[1].top, 172);
    EXPECT_EQ(header[1].height, 30);
    EXPECT_EQ(horizontalTops(body), std::vector<int>{2});
    EXPECT_EQ(body[1].top, 2);
    // The body verticals run from 2 to 200. The footer's run from 0 down to its closing rule at
    // 10.
    EXPECT_EQ(body[1].height, 198);
    EXPECT_EQ(horizontalTops(footer), std::vector<int>{10});
    EXPECT_EQ(footer[1].top, 0);
    EXPECT_EQ(footer[1].height, 10);
    // Entries follow one cursor across the sections.
    EXPECT_EQ(members(0, false, 1, 7)[5], "Shape7");
    EXPECT_EQ(members(1, false, 1, 13)[5], "");
    EXPECT_NE(members(1, false, 1, 13)[6], "");
    EXPECT_NE(members(2, false, 1, 18)[17], "");
    EXPECT_EQ(members(0, true, 1, 5)[4], "");
    EXPECT_EQ(members(1, true, 1, 9)[3], "");
    const auto cells = texts(1);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0]->Text(), "R1C1");
    EXPECT_EQ(stored(1, *cells[0]).Y, 12);
    EXPECT_TRUE(texts(2).empty());
}

// With the header text switched off, a spanning table leaves the header section empty. A table of
// one section still begins at 172; it is the second table here, hence the 2 passed to rules().
TEST_F(TableBuilderTest, WithoutHeaderTextTheBodyStartsAtTheTop) {
    insertTable(true, [](Treport7& t) { t.CheckBox1->userToggle(); });
    EXPECT_EQ(usedLines(0) + usedTexts(0), 0);
    EXPECT_EQ(horizontalTops(rules(1)), std::vector<int>{2});
    insertTable(false, [](Treport7& t) { t.CheckBox1->userToggle(); });
    EXPECT_EQ(horizontalTops(rules(0, 2)).front(), 172);
}

TEST_F(TableBuilderTest, ARuleIsStoredAtDoubleScaleLessItsOffset) {
    // With this thickness the width test in horizontalTops() and verticalLefts() would not apply,
    // so the rule is checked field by field.
    report7->ComboBox3->setText("3 Pixels");
    report7->setCaption("Insert Table");
    report1->Label9->setCaption("1");
    report1->addshapeh(300, 50, 400, 50, 1, 1);
    const auto rs = rules(0);
    ASSERT_EQ(rs.size(), 1u);
    // 2 * 300 - 561 = 39. The top is just doubled, 2 * 50 = 100, and the width is 2 * (400 - 300)
    // = 200. The height is the chosen thickness and is not doubled.
    EXPECT_EQ(rs[0].left, 39);
    EXPECT_EQ(rs[0].top, 100);
    EXPECT_EQ(rs[0].width, 200);
    EXPECT_EQ(rs[0].height, 3);

    // With no free slot left, a further rule is dropped silently: the cursor stays at 2, the lists
    // do not change and no message appears.
    fillLines(0);
    const auto before = report1->TableMemberLists;
    report1->addshapev(300, 50, 300, 80, 1, 1);
    EXPECT_EQ(report1->RuleMemberCursor, 2);
    EXPECT_EQ(report1->TableMemberLists, before);
    EXPECT_TRUE(host->boxTexts().empty());
}

TEST_F(TableBuilderTest, FinishChecksTheFonts) {
    struct Case {
        const char* headerSize;
        const char* headerFont;
        bool header;
        const char* message;  // nullptr: builds
    };
    // "9" is a number below the minimum and "9x" is not a number, so they get different messages.
    // The last case shows that an unknown header font does not matter when the table has no header
    // text.
    for (const Case& c : {Case{"9", "Arial", true, "Invalid Input for Header Font Size, this must at least 10pt"},
                          Case{"9x", "Arial", true, "Invalid Input for Header Font Size"},
                          Case{"12", "No Such Font", true, "Invalid Input for Header Font"},
                          Case{"12", "No Such Font", false, nullptr}}) {
        report1->loadarrays();
        report1->TableRegistry.clear();
        std::vector<std::string> boxes;
        insertTable(false, {}, [&](Treport7& t) {
            t.ComboBox5->setText(c.headerSize);
            t.ComboBox4->setText(c.headerFont);
            if (t.CheckBox1->Checked() != c.header) t.CheckBox1->userToggle();
            boxes = host->boxTextsDuring([&] { t.Button41->userClick(); });
            // A refused Finish leaves ModalResult at mrNone, meaning the dialog is still open, so
            // Button42 is clicked in that case. After a successful Finish it must not be.
            if (t.ModalResult() == forms::mrNone) t.Button42->userClick();
        });
        if (c.message) {
            EXPECT_EQ(boxes, std::vector<std::string>{c.message}) << c.headerSize << " " << c.headerFont;
            EXPECT_TRUE(report1->TableRegistry.empty());
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(report1->TableRegistry.size(), 1u);
        }
    }
}

TEST_F(TableBuilderTest, FinishRefusesATableTheSectionHasNoRoomFor) {
    insertTable(false, [](Treport7& t) { t.ComboBox6->setText("8"); });
    // Two rows more than the default table's six add two row rules: 24 + 2 = 26.
    ASSERT_EQ(usedLines(0), 26);
    // 20 usable line slots stay free besides the table's own 26.
    int free = 20;
    // The count goes down only at free slots, because && evaluates its right side last. The first
    // 20 free slots are kept and those after them are taken.
    for (std::size_t k = 1; k < paperwork::kTemplateLines; ++k)
        if (paperwork::isFreeSlot(*section(0).Shape[k]) && free-- <= 0) section(0).Shape[k]->setTop(5);
    std::vector<std::string> boxes;
    // A second table of the same size needs 26 lines and finds 20, so it is refused. Editing the
    // first one succeeds below, since its own 26 lines count as available while it is rebuilt.
    insertTable(false, {}, [&](Treport7& t) {
        t.ComboBox6->setText("8");
        boxes = host->boxTextsDuring([&] { t.Button41->userClick(); });
    });
    EXPECT_EQ(boxes, std::vector<std::string>{
                         "You cannot insert this table, as this would create more than 100 different lines on the "
                         "Header tab"});
    EXPECT_EQ(report1->TableRegistry.size(), 1u);
    boxes.clear();
    editTable(1, {}, [&](Treport7& t) { boxes = host->boxTextsDuring([&] { t.Button41->userClick(); }); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(rules(0).size(), 26u);
}

TEST_F(TableBuilderTest, OneColumnHasNoInnerRulesAndOneCellPerRow) {
    insertTable(
        false, [](Treport7& t) { t.ComboBox2->setText("1"); }, nameCells);
    EXPECT_EQ(verticalLefts(rules(0)), (std::set<int>{117, 715}));
    const auto ts = texts(0);
    // One header and six rows, one text each.
    ASSERT_EQ(ts.size(), 7u);
    EXPECT_EQ(ts[1]->Text(), "R1C1");
    EXPECT_EQ(ts[2]->Text(), "R2C1");
}

TEST_F(TableBuilderTest, CellTextsAreSizedAndAnchored) {
    // Makes widths predictable: seven per character plus the font size, so "Qty" at size 12
    // measures 21 + 12 = 33.
    forms::TCanvas::setTextMeasure([](const forms::TFont& f, const std::string& s) {
        return forms::TPoint{static_cast<int>(s.size()) * 7 + f.Size, 12};
    });
    report7->setCaption("Insert Table");
    report1->Label9->setCaption("1");
    report7->ComboBox5->setText("12");
    report1->addheadtext(400, 50, "Qty", 1, 1, "right");
    report7->ComboBox5->setText("24");
    report1->addheadtext(300, 50, "Qty", 1, 1, "left");
    report7->ComboBox9->setText("10");
    report7->cell(1, 2)->setText("");
    report1->remtextpos(400, 50, *report7->cell(1, 2), 1);
    const auto ts = texts(0);
    ASSERT_EQ(ts.size(), 3u);
    // The control is 15 wider than the measured text, 48 here. At size 24 the result is also
    // doubled: 2 * 60 = 120.
    EXPECT_EQ(ts[0]->Width(), 21 + 12 + 15);
    // The column edge 400 is stored as 2 * 400 - 560 = 240, and a right-aligned header ends 4
    // before it. The left-aligned one starts exactly at 2 * 300 - 560 = 40.
    EXPECT_EQ(stored(0, *ts[0]).X + ts[0]->Width(), 240 - 4);
    EXPECT_EQ(ts[1]->Width(), 2 * (21 + 24 + 15));
    EXPECT_EQ(stored(0, *ts[1]).X, 40);
    // An empty cell still gets a control: 0 + 10 + 15 = 25 wide, but 3 high although the measure
    // returns 12. Its right edge is 2 from the column edge, not 4 as for a header.
    EXPECT_EQ(ts[2]->Width(), 25);
    EXPECT_EQ(ts[2]->Height(), 3);
    EXPECT_EQ(stored(0, *ts[2]).X + 25, 240 - 2);
    EXPECT_EQ(report1->Sections[0].TextAlignment[2], "right");
}

TEST_F(TableBuilderTest, TextsAreReadBackSkippingEmptyEntries) {
    auto& list = report1->TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(0, true, 1))];
    const char* const words[] = {"H1\r\nsecond", "H2", "A1", "A2", "B1", "B2"};
    for (int k = 0; k < 6; ++k) {
        forms::TRichEdit* e = section(0).RichEdit[static_cast<std::size_t>(k)];
        e->setText(words[k]);
        // Uses indexes 1, 4, 7, 10, 13 and 16 and leaves the ones between null, so the reader has
        // to search for each next text.
        list[static_cast<std::size_t>(3 * k + 1)] = e;
    }
    // With two columns, each call takes two texts and leaves the third and fourth targets alone.
    report7->ComboBox2->setText("2");
    report7->cell(3, 1)->setText("stale");
    // The header and row readers share this position, so it must be reset before the header is
    // read, and the rows must follow in order. Only the first line of a text is taken, so
    // "H1\r\nsecond" gives "H1".
    report1->CellReadPosition = 0;
    report1->setuptableheader(list);
    report1->remmtext(list, report7->cell(1, 1), report7->cell(1, 2), report7->cell(1, 3), report7->cell(1, 4));
    report1->remmtext(list, report7->cell(2, 1), report7->cell(2, 2), report7->cell(2, 3), report7->cell(2, 4));
    EXPECT_EQ(report7->headerText(1), "H1");
    EXPECT_EQ(report7->Label4a->Caption(), "H1");
    EXPECT_EQ(report7->headerText(2), "H2");
    EXPECT_EQ(report7->cell(1, 2)->Text(), "A2");
    EXPECT_EQ(report7->cell(2, 1)->Text(), "B1");
    // Past the last entry nothing more is read, and the read stops after entry 100.
    report1->remmtext(list, report7->cell(3, 1), report7->cell(3, 2), report7->cell(3, 3), report7->cell(3, 4));
    EXPECT_EQ(report7->cell(3, 1)->Text(), "stale");
    // The search stops at 100, as the empty list below shows, and each of the two columns still
    // advances the position by one.
    EXPECT_EQ(report1->CellReadPosition, 102);
    report1->CellReadPosition = 0;
    report1->inctbno(Treport1::MemberEntries{});
    EXPECT_EQ(report1->CellReadPosition, 100);
}

TEST_F(TableBuilderTest, EditTableShowsTheTablesTextsAndRebuildsItUnderItsNumber) {
    insertTable(
        false,
        [](Treport7& t) {
            t.ComboBox2->setText("2");
            t.ComboBox6->setText("3");
        },
        nameCells);
    insertTable(false);
    report7->Edit4b->setText("leftover");
    // Button2 must close the dialog without touching the table, so the lists are compared as a
    // whole.
    const auto before = report1->TableMemberLists;
    editTable(1, [](Treport7& t) {
        EXPECT_EQ(t.Caption(), "Edit Table");
        EXPECT_EQ(t.Label24->Caption(), "existing");
        EXPECT_EQ(t.headerText(1), "Details");
        EXPECT_EQ(t.headerText(2), "Run 1");
        // Columns and rows beyond the stored 2 by 3 table must come up blank, even though the
        // four-column table was entered in the same dialog just before.
        EXPECT_EQ(t.headerText(3), "");
        EXPECT_EQ(t.cell(3, 2)->Text(), "R3C2");
        EXPECT_EQ(t.cell(4, 1)->Text(), "");
        EXPECT_TRUE(t.ComboBox6->Enabled());
        t.Button2->userClick();
    });
    EXPECT_EQ(report1->TableMemberLists, before);
    EXPECT_EQ(report1->TableRegistry.size(), 2u);

    editTable(1, [](Treport7& t) { t.Edit1b->setText("Qty 1"); });
    EXPECT_EQ(report1->TableRegistry.size(), 2u);
    EXPECT_EQ(report1->Label9->Caption(), "2");
    const auto ts = texts(0);
    // Two headers and 3 * 2 cells. The last one, at index 7, is therefore R3C2.
    ASSERT_EQ(ts.size(), 8u);
    EXPECT_EQ(ts[1]->Text(), "Qty 1");
    EXPECT_EQ(ts[7]->Text(), "R3C2");
    // The rebuilt table fills its lists from the first entry again instead of appending after the
    // old ones.
    EXPECT_NE(members(0, true, 1, 1)[0], "");
    EXPECT_EQ(rules(0).size(), static_cast<std::size_t>(3 * 4 + 3));
    EXPECT_EQ(rules(0, 2).size(), 24u) << "the other table is untouched";
}

// With tab 2 showing, the header texts still come from section 0 and the cells from section 1. The
// row count is locked, as the body part holds a single row.
TEST_F(TableBuilderTest, ASpanningTableOpensFromAnyTabWithRowsDisabled) {
    insertTable(true, {}, nameCells);
    showTab(2);
    editTable(1, [](Treport7& t) {
        EXPECT_EQ(t.headerText(4), "Run 3");
        EXPECT_EQ(t.cell(1, 1)->Text(), "R1C1");
        EXPECT_EQ(t.cell(1, 4)->Text(), "R1C4");
        EXPECT_FALSE(t.ComboBox6->Enabled());
        EXPECT_FALSE(t.Label16->Enabled());
        t.Button2->userClick();
    });
}

TEST_F(TableBuilderTest, DeleteTableParksItsElementsAndBlanksItsRecord) {
    insertTable(true);
    insertTable(false);
    insertTable(false);
    const int usedBefore = usedLines(0);
    report1->CurrentTableNumber = 2;
    // The answer has to be set before the click, because the confirmation is asked during the
    // call. With mrNo nothing changes.
    host->answer(forms::mrNo);
    report1->DeleteTable1Click(nullptr);
    EXPECT_EQ(usedLines(0), usedBefore);

    host->answer(forms::mrYes);
    report1->DeleteTable1Click(nullptr);
    EXPECT_EQ(usedLines(0), usedBefore - 24);
    // All six lists of the table, three sections by two kinds, must be empty through entry 100.
    for (int s = 0; s < 3; ++s)
        for (bool t : {false, true}) EXPECT_EQ(members(s, t, 2, 100), std::vector<std::string>(100)) << s << t;
    EXPECT_NE(members(0, false, 3, 1)[0], "");
    EXPECT_EQ(report1->TableRegistry[1][0], "");
    EXPECT_EQ(report1->TableRegistry[1][27], "");
    // The blanked record keeps its place, so table 3 keeps its number and the next table becomes 4
    // instead of reusing 2.
    EXPECT_EQ(report1->TableRegistry.size(), 3u);
    EXPECT_EQ(report1->Label9->Caption(), "3");
    insertTable(false, [](Treport7& t) { t.ComboBox6->setText("1"); });
    EXPECT_EQ(report1->Label9->Caption(), "4");
    EXPECT_FALSE(rules(0, 4).empty());

    const std::string path = dataFolder() + "admin_9.dat";
    report1->writeoutput(path);
    report1->loadarrays();
    ASSERT_TRUE(report1->readinput(path));
    EXPECT_EQ(report1->TableRegistry.size(), 3u);
    // Saving drops the blank record and closes the gap: the former table 3 is now table 2 and the
    // former table 4 is table 3. The 6 is the default row count; the former table 4 was given 1
    // row.
    EXPECT_EQ(report1->TableRegistry[1][3], "6");
    EXPECT_FALSE(rules(0, 2).empty());
    EXPECT_FALSE(rules(0, 3).empty());
    EXPECT_TRUE(rules(0, 4).empty());
}

TEST_F(TableBuilderTest, TenRecordsRefuseAnotherUntilTheDeletedOnesAreSavedAway) {
    for (int k = 0; k < 10; ++k) report1->TableRegistry.push_back(paperwork::TableRecord{"Header Only"});
    // Blanks three records as a deletion does. They still count towards the limit of ten until a
    // save and reload removes them, leaving 10 - 3 = 7, so the next table gets number 8.
    for (int k : {2, 5, 7}) report1->TableRegistry[static_cast<std::size_t>(k)][0].clear();
    report1->Label9->setCaption("10");
    EXPECT_EQ(host->boxTextsDuring([] { report1->Button4->userMouseDown(forms::TMouseButton::mbLeft, {}, 1, 1); }),
              std::vector<std::string>{"You cannot enter more than 10 tables"});
    const std::string path = dataFolder() + "admin_9.dat";
    report1->writeoutput(path);
    report1->loadarrays();
    ASSERT_TRUE(report1->readinput(path));
    EXPECT_EQ(report1->TableRegistry.size(), 7u);
    insertTable(false);
    EXPECT_EQ(report1->Label9->Caption(), "8");
    EXPECT_TRUE(rules(0, 1).empty()) << "a table above 5 has no member lists";
    // The lines are drawn even though no member list records them, so they are counted in the
    // section itself.
    EXPECT_EQ(usedLines(0), 24);
}

}  // namespace
