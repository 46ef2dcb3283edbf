/*
 * Runs the four press cost rows, e_tally_1 to e_tally_4, over the stored slots and the open editor
 * windows. Mode "g" works on the stored slots; mode "l" works on the cells of an open editor and,
 * for set-up and wash-up, on stored slots too. All slots start with the same item, so a test
 * changes a few fields, runs a tally and compares stored texts, live cells or the message boxes
 * raised meanwhile. The rows differ in how they find a press, when they warn and how strictly they
 * read numbers, and the tests pin down those differences.
 */
#include "costing/tallies.h"

#include "costing/item_cells.h"
#include "costing/press_setup.h"
#include "costing_fixture.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "rtl/errors.h"
#include "windows/guided/form48.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace costing_test {
namespace {

using Fields = std::map<std::string, std::string>;
using Tally = void (*)(const std::string&);

// Box texts are compared whole, so this has to match the program's wording to the letter.
std::string removed(const std::string& what) {
    return "Please note the " + what +
           " has been removed from the settings. Please add this again so the cost can be calculated";
}

// Every slot holds the same offset item on "1 Colour GTO", automatic, with quantities that differ
// per column: 2 originals, 4 new and 1 existing plate of "SRA2" (8.00), film "Positive" (12.50),
// 2 dark and 1 light wash-ups (12.50 and 8.00), side-1 inks mixed easy, easy and hard (3.00 and
// 7.00), existing plates 1.50. Its costs: film 100.00, plates 67.00, set-up 76.00, wash-up 66.00.
class PressRowsTest : public CostingTest {
protected:
    PressRowsTest() {
        host->setAutoOk(true);
        // Two presses named "Twin" with different methods and make-ready costs show which of them
        // a row picked. The first gives a set-up of 2 x (5 x 1.00 + 13.00) = 36.00; the last would
        // give 2 x (5 x 9.00 + 13.00) = 116.00.
        Press twinDigital{"Twin", "Digital Printing"};
        twinDigital.makeReady = "1.00";
        Press twinOffset{"Twin"};
        twinOffset.makeReady = "9.00";
        Press wide{"Wide 64", "Wide Format Printing"};
        wide.makeReady = "0.00";
        setPresses({{"1 Colour GTO"},
                    {"2 Color Alpha Offset"},
                    {"Digital 700", "Digital Printing"},
                    wide,
                    twinDigital,
                    twinOffset,
                    {"Padded", " Mechanical Press "}});
        // The two wash-up price lists need one entry for each press, so the count is taken after
        // setPresses has filled the press list.
        const int presses = Form4->ListBox6->Items().Count();
        Form4->ListBox6l->Items().Assign(std::vector<std::string>(static_cast<std::size_t>(presses), "12.50"));
        Form4->ListBox6k->Items().Assign(std::vector<std::string>(static_cast<std::size_t>(presses), "8.00"));
        // The film and plate size that the items use sit in the second row. A lookup that fell
        // back to the first row would charge 3.00 and 4.00 instead of 12.50 and 8.00.
        fill(Form2->ComboBox3, {"Clear 20", "Positive"});
        fill(Form4->ListBox25c, {"3.00", "12.50"});
        fill(Form2->ComboBox52, {"A3", "SRA2"});
        fill(Form4->ListBox26b, {"4.00", "8.00"});
        Form9->Edit26->setText("1.50");
        Form9->Edit24->setText("3.00");
        Form9->Edit10->setText("7.00");
        for (int n = 1; n <= jobs::kSlotCount; ++n) {
            setSlot(n, baseItem());
            jobs::ItemSlot& slot = jobs::slotStore().slot(n);
            // Marks the slot as costed automatically. Without this flag a slot keeps its stored
            // costs and raises no warning about its press.
            slot.setFlag("RadioButton1", true);
            slot.setFlag("RadioButton7", true);
            // The cost fields start at 0.00, which several tests below read as "nothing was stored
            // here".
            for (const std::string& key : costing::CostCells::rowKeys())
                for (char c : std::string("efgc"))
                    if (key != "20") slot.setText(std::string("Edit_") + c + key, "0.00");
        }
    }

    // The four quantities differ while every column is expected to cost the same, so a row that
    // let the quantity into its sum would show up at once.
    static Fields baseItem() {
        Fields f = {{"ComboBox41", "1 Colour GTO"}, {"ComboBox3", "Positive"}, {"ComboBox52", "SRA2"},
                    {"ComboBox64", "2"},            {"ComboBox35", "4"},        {"ComboBox47", "1"},
                    {"ComboBox45", "2"},            {"ComboBox44", "1"},        {"ComboBox5", "Single Sided"},
                    {"ComboBox29", "Sheetwork"},    {"ComboBox40", "100"},      {"ComboBox42", "200"},
                    {"ComboBox43", "300"},          {"ComboBox21", "400"}};
        for (const char* w : {"Edit26", "Edit26b", "Edit26c", "Edit26d"}) f[w] = "0";
        for (std::size_t i = 0; i < 12; ++i) {
            f[costing::inkNameFields()[i]] = i < 3 ? "Ink " + std::to_string(i + 1) : "N.A.";
            // This works out as "12", "13" and "22" for the first three inks and "14" for the
            // others. The others are named "N.A.", so their method must add nothing to the set-up
            // cost.
            f["Ink" + std::to_string(i + 1) + "_15"] = i == 2 ? "22" : i < 2 ? "1" + std::to_string(i + 2) : "14";
        }
        return f;
    }
    // Writes just the fields given and keeps the rest. A test can therefore undo a change with
    // setSlot(n, baseItem()) as long as baseItem lists the changed field; stored costs are not put
    // back.
    static void setSlot(int n, const Fields& fields) {
        for (const auto& [name, value] : fields) jobs::slotStore().slot(n).setText(name, value);
    }
    static void setRunDetails(const Fields& fields) {
        for (const auto& [name, value] : fields) setField(name, value);
    }
    // An open editor is made of a caption that ties it to a slot, a flag on Form1 and the radio
    // button in Form2. The slot's own automatic flag is not touched, so window and store can
    // disagree.
    static void openRunEditor(int slotNumber, bool automatic) {
        Form2->setCaption(jobs::SlotTitle(slotNumber));
        Form1->RunEditorShown = true;
        setRunDetails(baseItem());
        chooseCosting(automatic ? Form2->RadioButton1 : Form2->RadioButton2);
    }

    // The stored cost fields of a slot's row: e, f and g of a quote slot, c of a job slot.
    static std::vector<std::string> stored(int slotNumber, const std::string& key) {
        std::vector<std::string> texts;
        for (char c : std::string(jobs::isQuoteSlot(slotNumber) ? "efg" : "c"))
            texts.push_back(jobs::slotStore().slot(slotNumber).text(std::string("Edit_") + c + key));
        return texts;
    }
    static std::vector<std::string> quoteCells(const std::string& key) {
        return {Form2->costCell('e', key)->Text(), Form2->costCell('f', key)->Text(), Form2->costCell('g', key)->Text()};
    }
    static std::vector<std::string> three(const std::string& text) { return {text, text, text}; }
    // Box texts pile up during a test. Given the count taken before a call, this returns what the
    // call added.
    std::vector<std::string> boxesSince(std::size_t before) const {
        const std::vector<std::string> all = boxTexts();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
};

struct RowUnderTest {
    const char* name;
    Tally tally;
    std::string key;
};
// The key is the tail of the cost field names: "1" stands for Edit_e1, Edit_f1 and Edit_g1 of a
// quote slot and Edit_c1 of a job slot.
const RowUnderTest kRows[] = {
    {"film", costing::e_tally_1, "1"},
    {"plates", costing::e_tally_2, "2"},
    {"press set-up", costing::e_tally_3, "3"},
    {"wash-up", costing::e_tally_4, "4"},
};

TEST_F(PressRowsTest, WorkedExamplesGiveOneValueInEveryColumn) {
    const Fields inks = {{"Ink1_15", "12"}, {"Ink2_15", "13"}, {"Ink3_15", "22"}};
    const struct {
        const char* what;
        Tally tally;
        std::string key;
        Fields changes;
        std::string cost;
        std::vector<std::string> boxes;
    } cases[] = {
        {"film 12.50 x 2 originals x 4 new plates", costing::e_tally_1, "1", {}, "100.00", {}},
        {"plates 8.00 x 3 x 2 + 2 existing x 2 x 1.50", costing::e_tally_2, "2",
         {{"ComboBox35", "3"}, {"ComboBox47", "2"}}, "54.00", {}},
        {"a removed plate size charges the existing plates only", costing::e_tally_2, "2",
         {{"ComboBox35", "3"}, {"ComboBox47", "2"}, {"ComboBox52", "B2"}}, "6.00", {removed("B2 plate")}},
        {"a removed film is 0.00", costing::e_tally_1, "1", {{"ComboBox3", "Negative"}}, "0.00",
         {removed("Negative film")}},
        {"new plates 0 need no film", costing::e_tally_1, "1", {{"ComboBox35", "0"}}, "0.00", {}},
        {"set-up 2 x (5 plates x 5.00 + 2 x 3.00 + 7.00)", costing::e_tally_3, "3", inks, "76.00", {}},
        {"wash-up 3 x (2 x 12.50 + 1 x 8.00)", costing::e_tally_4, "4", {{"ComboBox64", "3"}}, "99.00", {}},
    };
    // Slot 1 has three run columns and slot 7 a single job column, so each example covers both
    // layouts. The other ten slots keep the base item and must raise no box.
    for (const auto& c : cases) {
        setSlot(1, c.changes);
        setSlot(7, c.changes);
        const std::size_t before = boxTexts().size();
        c.tally("g");
        EXPECT_EQ(stored(1, c.key), three(c.cost)) << c.what;
        EXPECT_EQ(stored(7, c.key), std::vector<std::string>{c.cost}) << c.what;
        std::vector<std::string> boxes = c.boxes;
        // The list is doubled because two slots carry the same change. Slot 1 fills three columns
        // and still warns once, so the warning belongs to the slot and not to the column.
        boxes.insert(boxes.end(), c.boxes.begin(), c.boxes.end());
        EXPECT_EQ(boxesSince(before), boxes) << c.what << ": one warning for each of the two slots";
        // Without the reset a change would leak into later cases: the 0 new plates of one example
        // would make the next set-up 2 x (1 x 5.00 + 13.00) = 36.00 instead of 76.00.
        setSlot(1, baseItem());
        setSlot(7, baseItem());
    }
}

TEST_F(PressRowsTest, EachRowFindsThePressItsOwnWay) {
    const std::string gone = removed("Old Press press");
    // The set-up figure tells how the make-ready was found. The inks alone cost 2 x 13.00 = 26.00,
    // and five plates at 5.00 raise that to 76.00. A plain 26.00 means a make-ready of nothing,
    // because the press was not found or, for "Wide 64", because it costs 0.00.
    const struct {
        const char* what;
        std::string press;
        std::string film, plates, setUp, washUp;
        std::vector<std::string> boxes;
    } cases[] = {
        {"an offset press", "1 Colour GTO", "100.00", "67.00", "76.00", "66.00", {}},
        {"film and plates read Colour as Color; set-up and wash-up compare exactly", "1 Color GTO", "100.00",
         "67.00", "26.00", "0.00", {removed("1 Color GTO press"), removed("1 Color GTO press")}},
        {"and Color as Colour", "2 Colour Alpha Offset", "100.00", "67.00", "26.00", "0.00",
         {removed("2 Colour Alpha Offset press"), removed("2 Colour Alpha Offset press")}},
        {"a digital printer makes ready its plates but needs no film, plates or wash-up", "Digital 700", "0.00",
         "0.00", "76.00", "0.00", {}},
        {"a wide-format printer", "Wide 64", "0.00", "0.00", "26.00", "0.00", {}},
        {"film and plates take the last press of a name, set-up and wash-up the first", "Twin", "100.00", "67.00",
         "36.00", "0.00", {}},
        {"only wash-up trims the printing method", "Padded", "0.00", "0.00", "76.00", "66.00", {}},
        {"a press that has gone is told and priced as 0.00; its inks are still mixed", "Old Press", "0.00", "0.00",
         "26.00", "0.00", {gone, gone, gone, gone}},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same single field, so no reset is needed. All four rows run
        // before the boxes are compared: "Old Press" collects one from each row, and a press that
        // two rows fail to find collects two.
        setSlot(1, {{"ComboBox41", c.press}});
        const std::size_t before = boxTexts().size();
        for (const RowUnderTest& row : kRows) row.tally("g");
        EXPECT_EQ(stored(1, "1"), three(c.film)) << c.what;
        EXPECT_EQ(stored(1, "2"), three(c.plates)) << c.what;
        EXPECT_EQ(stored(1, "3"), three(c.setUp)) << c.what;
        EXPECT_EQ(stored(1, "4"), three(c.washUp)) << c.what;
        EXPECT_EQ(boxesSince(before), c.boxes) << c.what;
    }
}

TEST_F(PressRowsTest, APressThatHasGoneIsToldOnlyWhereTheRowWritesTheSlot) {
    for (int n : {1, 3, 8}) setSlot(n, {{"ComboBox41", "Old Press"}});
    // Slot 3 would add a third warning if a row looked for the press before asking whether the
    // slot is costed automatically.
    jobs::slotStore().slot(3).setFlag("RadioButton1", false);
    const std::string gone = removed("Old Press press");
    // Film and plates are silent in mode l because they write no stored slot there. Set-up and
    // wash-up do write them, and so warn for slots 1 and 8.
    const struct {
        const RowUnderTest& row;
        std::string mode;
        std::vector<std::string> boxes;
    } cases[] = {
        {kRows[0], "g", {gone, gone}},
        {kRows[0], "l", {}},
        {kRows[1], "l", {}},
        {kRows[2], "l", {gone, gone}},
        {kRows[3], "l", {gone, gone}},
    };
    for (const auto& c : cases) {
        const std::size_t before = boxTexts().size();
        c.row.tally(c.mode);
        EXPECT_EQ(boxesSince(before), c.boxes) << c.row.name << " in mode " << c.mode
                                               << ": slots 1 and 8, not the locked slot 3";
    }
}

TEST_F(PressRowsTest, ARemovedFilmWarnsForEverySlotEvenWhereNothingIsWritten) {
    for (int n : {1, 8}) setSlot(n, {{"ComboBox3", "Negative"}});
    setSlot(9, {{"ComboBox3", "Negative"}, {"ComboBox41", "Digital 700"}});
    openRunEditor(2, true);
    Form2->ComboBox3->setText("Negative");
    // The typed 9.00 has to give way to 0.00: a live film cost that cannot be priced is cleared,
    // not kept.
    Form2->Edit_e1->setText("9.00");
    costing::e_tally_1("l");
    // A missing press goes unmentioned by the film row in mode l, but a missing film does not: its
    // lookup does not depend on a stored cost being written.
    EXPECT_EQ(boxTexts(), std::vector<std::string>(3, removed("Negative film")));
    EXPECT_EQ(quoteCells("1"), three("0.00"));
    // The film of slot 3 is still in the list and would cost 100.00 if it were stored; 0.00 is the
    // value the fixture put there.
    EXPECT_EQ(stored(3, "1"), three("0.00")) << "mode l writes no stored film cost";
}

// The live road reads the Run Details window, which holds a one-original item; the stored slots
// hold two originals.
TEST_F(PressRowsTest, EachRowWritesByItsOwnStoreAndLiveRules) {
    // The live figures are half the stored ones, one original against two. For plates that is 1 x
    // (4 x 8.00 + 1 x 1.50) = 33.50 against 67.00.
    const struct {
        const RowUnderTest& row;
        bool storedInLiveMode;
        std::string live, stored;
    } cases[] = {
        {kRows[0], false, "50.00", "100.00"},
        {kRows[1], false, "33.50", "67.00"},
        {kRows[2], true, "38.00", "76.00"},
        {kRows[3], true, "33.00", "66.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.name);
        // Slot 5 stays locked for the remaining rows as well. Each row has cost fields of its own,
        // so what one pass stored does not disturb the next.
        jobs::slotStore().slot(5).setFlag("RadioButton1", false);
        openRunEditor(2, false);
        Form2->ComboBox64->setText("1");
        for (char col : std::string("efg")) Form2->costCell(col, c.row.key)->setText("5.00");

        // With the window on manual, mode l leaves its cells alone, yet set-up and wash-up still
        // update the stored slots other than the open one.
        c.row.tally("l");
        EXPECT_EQ(quoteCells(c.row.key), three("5.00")) << "manual costing keeps the typed cells";
        EXPECT_EQ(stored(1, c.row.key), three(c.storedInLiveMode ? c.stored : "0.00"));
        EXPECT_EQ(stored(2, c.row.key), three("0.00")) << "the open slot is stored when its editor closes";

        // Mode g goes by each slot's own flag. It therefore fills slot 2 too, although the editor
        // open on that slot is set to manual.
        c.row.tally("g");
        EXPECT_EQ(quoteCells(c.row.key), three("5.00")) << "mode g leaves the editor alone";
        for (int n = 1; n <= jobs::kSlotCount; ++n)
            EXPECT_EQ(stored(n, c.row.key)[0], n == 5 ? "0.00" : c.stored) << "slot " << n;

        // The same window is switched to automatic, so the typed 5.00 must now be replaced by the
        // cost of the item it shows.
        chooseCosting(Form2->RadioButton1);
        c.row.tally("l");
        EXPECT_EQ(quoteCells(c.row.key), three(c.live));
    }
}

TEST_F(PressRowsTest, OnlyTheFilmIsWrittenFromTheGuidedEditorAlone) {
    Form48->setCaption(jobs::SlotTitle(2));
    Form1->GuidedEditorShown = true;
    // The two windows are made to disagree, Form48 on automatic and Form2 on manual. A row that
    // replaces the 5.00 has listened to Form48; one that keeps it has listened to Form2.
    chooseCosting(Form48->RadioButton1);
    chooseCosting(Form2->RadioButton2);
    setRunDetails(baseItem());
    for (const RowUnderTest& row : kRows)
        for (char col : std::string("efg")) Form2->costCell(col, row.key)->setText("5.00");
    for (const RowUnderTest& row : kRows) row.tally("l");
    EXPECT_EQ(quoteCells("1"), three("100.00"));
    EXPECT_EQ(quoteCells("2"), three("5.00")) << "plates ask the Run Details window's radio";
    EXPECT_EQ(quoteCells("3"), three("5.00"));
    // The film cost lands in both windows, in the Form2 cells and in this cell of Form48.
    EXPECT_EQ(Form48->Edit_e1->Text(), "100.00");
}

TEST_F(PressRowsTest, NumbersAreReadStrictlyWhereTheRowReadsThem) {
    // The "Digital 700" cases show when a number is read. Film reads its counts even for a press
    // that needs no film, so "four" throws. Plates and wash-up go by the press first and pass over
    // bad text that they do not need.
    const struct {
        const char* what;
        Tally tally;
        Fields changes;
        bool throws;
    } cases[] = {
        {"film originals are whole", costing::e_tally_1, {{"ComboBox64", "1.5"}}, true},
        {"film counts are read on any press", costing::e_tally_1,
         {{"ComboBox41", "Digital 700"}, {"ComboBox35", "four"}}, true},
        {"plate originals may be decimal", costing::e_tally_2, {{"ComboBox64", "1.5"}}, false},
        {"plate counts of a digital printer are not read", costing::e_tally_2,
         {{"ComboBox41", "Digital 700"}, {"ComboBox47", "x"}}, false},
        {"plate counts of an offset press are", costing::e_tally_2, {{"ComboBox47", "x"}}, true},
        {"set-up originals are whole", costing::e_tally_3, {{"ComboBox64", "1.5"}}, true},
        {"wash-up originals are whole", costing::e_tally_4, {{"ComboBox64", "1.5"}}, true},
        {"wash-ups of a digital printer are not read", costing::e_tally_4,
         {{"ComboBox41", "Digital 700"}, {"ComboBox45", ""}}, false},
        {"wash-ups of an offset press are", costing::e_tally_4, {{"ComboBox45", ""}}, true},
    };
    for (const auto& c : cases) {
        // One bad slot among twelve is enough to make the whole tally throw.
        setSlot(3, c.changes);
        if (c.throws)
            EXPECT_THROW(c.tally("g"), rtl::EConvertError) << c.what;
        else
            EXPECT_NO_THROW(c.tally("g")) << c.what;
        // The macros catch the exception, so this line is reached after a throw as well, and the
        // next case starts from a readable slot.
        setSlot(3, baseItem());
    }
}

TEST_F(PressRowsTest, AnExistingPlateCostThatIsNoNumberStopsAtTheFirstOffsetSlot) {
    setSlot(1, {{"ComboBox41", "Digital 700"}});
    // 1.00 serves as a marker: a slot that was written can be told from one that was not reached.
    for (int n = 1; n <= jobs::kSlotCount; ++n) jobs::slotStore().slot(n).setText("Edit_e2", "1.00");
    // The comma makes this unreadable as a number. Slot 1 is digital and needs no plates, so it
    // gets 0.00 without the price being read. Slot 2 is the first that needs it and throws before
    // its own cost is written; what slot 1 received stays.
    Form9->Edit26->setText("1,50");
    EXPECT_THROW(costing::e_tally_2("g"), rtl::EConvertError);
    EXPECT_EQ(stored(1, "2")[0], "0.00");
    EXPECT_EQ(stored(2, "2")[0], "1.00");
}

}  // namespace
}  // namespace costing_test
