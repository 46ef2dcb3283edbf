/*
 * Checks how the two job editors, Form2 and Form48, are arranged for a quote or a job and which of
 * their fields can be typed in. edoff and edoff2 lock or open cost cells, outt reads the outwork
 * companies, and boxes shows, hides and moves controls on both windows. The tests call these
 * directly and compare sorted lists of cell names, positions or counts of enabled fields. The last
 * fixture adds stored, priced slots, so that switching between automatic and manual costing can be
 * followed through to the cost texts.
 */
#include "jobs/editor_layout.h"
#include "costing/item_cells.h"
#include "costing/tallies.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "new_sheet_fixture.h"
#include "windows/guided/form48.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using costing::CostCells;
using Names = std::vector<std::string>;

// The rows whose cells the costing mode locks, as the cost page lists them.
const Names kComputedRows = {"1",  "2",   "3",   "4",   "5",   "6",   "7",   "8",   "9",   "10", "11", "12",
                             "13", "13b", "13c", "13d", "13e", "13g", "13h", "13i", "13j", "14", "15"};

// The names of an editor's cost cells for which the test holds, column by column.
template <class Editor, class Test>
Names cellsWhere(const Editor& editor, Test test) {
    Names names;
    for (char column : CostCells::kColumns)
        for (std::string_view key : CostCells::kRowKeys)
            if (test(*editor.costCell(column, key))) names.push_back(CostCells::cellName(column, key));
    // Sorted so that the result can be compared directly with the lists from cellNames, whatever
    // order the columns and rows are visited in.
    std::sort(names.begin(), names.end());
    return names;
}
// Each character of columns is one column, and each is combined with every key: "efgc" with the
// single row "20" gives four names.
Names cellNames(const std::string& columns, const Names& keys) {
    Names names;
    for (char column : columns)
        for (const std::string& key : keys) names.push_back(CostCells::cellName(column, key));
    std::sort(names.begin(), names.end());
    return names;
}

// One outwork company of the Run Details window: its name box and its five fields (operation,
// runs 1 to 3, job).
struct Company {
    forms::TComboBox* name;
    std::array<forms::TEdit*, 5> fields;
};
// Each company's fields are written out because their numbers follow no fixed step. The order
// inside a row matters to the reader: the last field is the job's, the three before it are the
// runs.
std::array<Company, 3> companies() {
    const TForm2& f = *Form2;
    return {{{f.ComboBox10, {f.Edit23, f.Edit20, f.Edit29, f.Edit32, f.Edit35}},
             {f.ComboBox53, {f.Edit24, f.Edit21, f.Edit30, f.Edit31, f.Edit33}},
             {f.ComboBox54, {f.Edit25, f.Edit22, f.Edit34, f.Edit36, f.Edit37}}}};
}
// How many of each company's five fields are enabled.
std::array<int, 3> enabledFields() {
    // Starts from zeros because the loop below only adds; a count runs from 0 to 5.
    std::array<int, 3> counts{};
    const std::array<Company, 3> all = companies();
    for (std::size_t c = 0; c < all.size(); ++c)
        for (forms::TEdit* field : all[c].fields) counts[c] += field->Enabled() ? 1 : 0;
    return counts;
}
// Changes the name boxes only. The tests call outt afterwards to have the names read, then boxes
// to lay the fields out.
void nameCompanies(const std::array<const char*, 3>& names) {
    const std::array<Company, 3> all = companies();
    for (std::size_t c = 0; c < all.size(); ++c) all[c].name->setText(names[c]);
}

// Adds ways to ask where the job cells lie and to switch the digital edition on and off. Both work
// on the real windows and the configuration folder, so a test has to set the edition before it
// calls boxes.
class EditorLayoutTest : public jobs_test::NewSheetTest {
protected:
    // The row keys are held in page order, and the tests compare sorted lists, so a sorted copy is
    // made.
    static Names allRows() {
        Names keys(CostCells::kRowKeys.begin(), CostCells::kRowKeys.end());
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // The rows whose job cell lies at that Left, sorted.
    template <class Editor>
    static Names jobCellsAt(const Editor& editor, int left) {
        // A cell's Left tells whether boxes has moved it, so the rows found at the new place are
        // the ones that were moved.
        Names keys;
        for (std::string_view key : CostCells::kRowKeys)
            if (editor.costCell('c', key)->Left() == left) keys.emplace_back(key);
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    std::string marker() const { return configFolder() + "/sys-dll2689.dat"; }
    // The edition depends on the marker file being there: on creates it empty, off deletes it.
    void setDigitalEdition(bool on) const {
        if (on)
            writeBytes(marker(), "");
        else
            rtl::DeleteFile(marker());
    }
};

TEST_F(EditorLayoutTest, CostingModeLocksTheComputedCellsOfItsColumnsOnly) {
    // Row 20 holds the cost price. It is locked in all four columns in every mode, so it belongs
    // to each expected list below.
    const Names costPrice = cellNames("efgc", {"20"});
    auto disabled = [] { return cellsWhere(*Form2, [](const forms::TEdit& c) { return !c.Enabled(); }); };
    // True opens the cells and false locks them. edoff covers the quote columns e, f and g, edoff2
    // the job column c.
    jobs::edoff(true);
    jobs::edoff2(true);
    EXPECT_EQ(disabled(), costPrice) << "the cost price is never typed, whatever the mode";

    jobs::edoff(false);
    Names expected = cellNames("efg", kComputedRows);
    // 23 computed rows in three columns make 69 cells; with the four cost price cells 73 are
    // locked at this point.
    EXPECT_EQ(expected.size(), 69u);
    expected.insert(expected.end(), costPrice.begin(), costPrice.end());
    // Appending breaks the order, and the lists are compared element by element, so the expected
    // list is sorted again after each addition.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(disabled(), expected) << "13a and 14m stay open, column c is the job's";

    jobs::edoff2(false);
    const Names job = cellNames("c", kComputedRows);
    // The job column adds its own 23 cells, which brings the locked ones to 96.
    EXPECT_EQ(job.size(), 23u);
    expected.insert(expected.end(), job.begin(), job.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(disabled(), expected);

    jobs::edoff(true);
    jobs::edoff2(true);
    EXPECT_EQ(disabled(), costPrice) << "opening leaves the cost price locked";
}

TEST_F(EditorLayoutTest, OutworkFieldsFollowTheCompaniesInBothLayouts) {
    // Only the exact text "N.A." stands for no company. "n.a." and "N.A. " with a trailing blank
    // are taken as names, so their five fields are enabled.
    const struct {
        const char* what;
        std::array<const char*, 3> names;
        std::array<int, 3> enabled;
    } cases[] = {
        {"no company on any line", {"N.A.", "N.A.", "N.A."}, {0, 0, 0}},
        {"company 2 none, company 3 a name; another spelling is a name",
         {"n.a.", "N.A.", "Bindery Services"},
         {5, 0, 5}},
        {"every line a company", {"Foil Masters", "Bindery Services", "N.A. "}, {5, 5, 5}},
    };
    for (bool quote : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (quote ? ", quote" : ", job"));
            // Every case starts with all fields disabled, so a 5 in the result comes from the
            // names of this case and not from the one before.
            nameCompanies({"N.A.", "N.A.", "N.A."});
            jobs::outt();
            jobs::boxes(quote);
            nameCompanies(c.names);
            // outt has to run before boxes: the layout works from what outt last read, not from
            // the name boxes themselves.
            jobs::outt();
            jobs::boxes(quote);
            EXPECT_EQ(enabledFields(), c.enabled);
        }
}

// Companies are named after outt has run, and boxes alone leaves all fields disabled. Only a new
// outt followed by boxes gives 5, 0, 5, so code that changes a company has to call both.
TEST_F(EditorLayoutTest, LayoutOnlyDisablesOutworkFields) {
    nameCompanies({"N.A.", "N.A.", "N.A."});
    jobs::outt();
    jobs::boxes(false);
    nameCompanies({"Foil Masters", "N.A.", "Bindery Services"});
    jobs::boxes(true);
    EXPECT_EQ(enabledFields(), (std::array<int, 3>{0, 0, 0})) << "until the companies are read again";
    jobs::outt();
    jobs::boxes(true);
    EXPECT_EQ(enabledFields(), (std::array<int, 3>{5, 0, 5}));
}

TEST_F(EditorLayoutTest, JobLayoutPutsTheJobColumnInThePlaceOfTheFirstQuoteColumn) {
    // Takes either editor, since both offer costCell, and reads the cells anew at each use.
    auto shown = [](const auto& editor) {
        return cellsWhere(editor, [](const forms::TEdit& c) { return c.Visible(); });
    };
    TForm2& run = *Form2;
    TForm48& guided = *Form48;

    // One call lays out both windows. The job column takes the first quote column's place, which
    // is 112 on the Run Details window and 128 on the guided one.
    jobs::boxes(false);
    EXPECT_EQ(shown(run), cellNames("c", allRows()));
    EXPECT_EQ(jobCellsAt(run, 112), allRows());
    EXPECT_EQ(shown(guided), cellNames("c", allRows()));
    EXPECT_EQ(jobCellsAt(guided, 128), allRows());
    // The expected Left of the controls that belong to a job. Edit35, Edit33 and Edit37 are the
    // job fields of the three outwork companies, lined up at 376 with their labels.
    const std::pair<forms::TControl*, int> placed[] = {
        {run.RadioButton7, 190},    {run.RadioButton8, 190}, {guided.RadioButton7, 184},
        {guided.RadioButton8, 184}, {run.Label130, 376},     {run.Label142, 376},
        {run.Edit35, 376},          {run.Edit33, 376},       {run.Edit37, 376}};
    for (const auto& [control, left] : placed) {
        EXPECT_EQ(control->Left(), left) << control->Name();
        EXPECT_TRUE(control->Visible()) << control->Name();
    }
    // Controls that serve quotes only. They include the nine run fields of the outwork companies,
    // three for each, as a job has a single field per company.
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{
             run.Label71,  run.Label77,    run.RadioButton1, run.RadioButton2,    run.Label108,       run.Label128,
             run.Label129, run.Label139,   run.Label140,     run.Label141,        run.Edit20,         run.Edit21,
             run.Edit22,   run.Edit29,     run.Edit30,       run.Edit31,          run.Edit32,         run.Edit34,
             run.Edit36,   guided.Label71, guided.Label77,   guided.RadioButton1, guided.RadioButton2})
        EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_TRUE(run.Label68->Visible());

    // Laid out as a quote straight after the job, so the controls hidden above have to come back
    // and the job's own have to go.
    jobs::boxes(true);
    EXPECT_EQ(shown(run), cellNames("efg", allRows()));
    EXPECT_EQ(shown(guided), cellNames("e", allRows())) << "the guided editor shows one quote column";
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{
             run.Label71, run.Label77, run.RadioButton1, run.RadioButton2, run.Label108, run.Label141, run.Edit36})
        EXPECT_TRUE(c->Visible()) << c->Name();
    // The guided editor hides both pairs of costing choices for a quote, while the Run Details
    // window hides only the job's pair.
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{
             run.RadioButton7, run.RadioButton8, run.Label130, run.Edit35, guided.Label71, guided.Label77,
             guided.RadioButton1, guided.RadioButton2, guided.RadioButton7, guided.RadioButton8})
        EXPECT_FALSE(c->Visible()) << c->Name();
}

TEST_F(EditorLayoutTest, DigitalEditionKeepsTheUncostedRowsWhereTheyAreAtEveryCall) {
    // The rows that this edition does not cost, in sorted order to match what jobCellsAt returns.
    const Names uncosted = {"1", "13b", "2", "3", "4", "7"};
    // The guided editor's job column is designed in its place; put the uncosted cells off the
    // page, as the edition's relabelling does, to see them stay.
    for (const std::string& key : uncosted) Form48->costCell('c', key)->setLeft(1000);

    // The edition has to be tested first: the plain layout further down moves these same cells
    // from 360 to 112, after which they are no longer at their design place.
    setDigitalEdition(true);
    jobs::boxes(false);
    EXPECT_EQ(jobCellsAt(*Form2, 360), uncosted) << "the design place";
    // The other twenty rows move as usual; together with the six that stay they make up the whole
    // column.
    EXPECT_EQ(jobCellsAt(*Form2, 112).size(), 20u);
    EXPECT_EQ(jobCellsAt(*Form48, 1000), uncosted);
    EXPECT_EQ(jobCellsAt(*Form48, 128).size(), 20u);

    setDigitalEdition(false);
    // Nothing is created again between the two calls, so the change shows that boxes looks for the
    // marker each time and does not remember an earlier answer.
    jobs::boxes(false);
    EXPECT_EQ(jobCellsAt(*Form2, 112), allRows()) << "the marker is read again";
    EXPECT_EQ(jobCellsAt(*Form48, 128), allRows());
}

// An offset flyer stored in Quote 1 and Job 1 under automatic costing, priced over the stored
// slots, then opened in the Run Details window as the loaders leave it.
class CostingChoiceTest : public EditorLayoutTest {
protected:
    CostingChoiceTest() {
        for (int s : {1, 7}) {
            jobs::ItemSlot& slot = jobs::slotStore().slot(s);
            // One table serves both slots: the quote takes its first quantity from ComboBox40 and
            // the job its quantity from ComboBox21, both 1000 here.
            const std::pair<const char*, const char*> fields[] = {
                {"ComboBox41", "Offset Press SRA2 (4 Colour)"},
                {"ComboBox1", "Flyers"},
                {"ComboBox40", "1000"},
                {"ComboBox42", "2500"},
                {"ComboBox43", "5000"},
                {"ComboBox21", "1000"},
                {"ComboBox64", "1"},
                {"ComboBox35", "4"},
                {"ComboBox5", "Single Sided"},
                {"ComboBox29", "Sheetwork"},
                {"ComboBox2", "Gloss Art 150gsm SRA3 (320x450mm)"},
                {"ComboBox22", "SRA3 (320x450mm)"},
                {"ComboBox48", "A4 (210x297mm)"},
                {"ComboBox49", "2"},
                {"Edit158", "8000"},
            };
            for (const auto& [field, text] : fields) slot.setText(field, text);
            // Automatic costing is RadioButton1 for a quote and RadioButton7 for a job.
            slot.setFlag(jobs::isQuoteSlot(s) ? "RadioButton1" : "RadioButton7", true);
        }
        // Runs once both slots are filled. The costs it stores are the reference prices that the
        // test reads back.
        costing::etall();
    }

    // Copies a stored slot into the window by field name and passes over names for which the
    // window has no control. The caption is set from the same slot, so window and title agree.
    static void open(int s) {
        const jobs::ItemSlot& slot = jobs::slotStore().slot(s);
        for (const std::string& name : jobs::ItemSlot::fieldNames()) {
            // The cells of the other kind's columns keep what they hold.
            const bool jobCell = name.rfind("Edit_c", 0) == 0;
            // Skips the cells of the other kind. For slot 1, a quote, "Edit_c5" gives true == true
            // and is skipped while "Edit_e5" is copied; for slot 7 it is the other way round.
            if (name.rfind("Edit_", 0) == 0 && jobCell == jobs::isQuoteSlot(s)) continue;
            if (forms::TControl* control = Form2->field(name)) control->setText(slot.text(name));
        }
        Form2->SpinEdit1->setValue(slot.SpinEdit1);
        Form2->setCaption(jobs::SlotTitle(s));
        Form1->RunEditorShown = true;
    }
};

// Goes through the same steps for a quote and a job: type over costs in manual mode, return to
// automatic, then change the quantity in manual mode and return again.
TEST_F(CostingChoiceTest, AutomaticRepricesOverTypedCostsAndManualOpensTheCellsAsTheyStand) {
    const struct {
        int slot;
        char column;
        forms::TRadioButton* automatic;
        forms::TRadioButton* manual;
        forms::TComboBox* quantity;
    } cases[] = {
        {1, 'e', Form2->RadioButton1, Form2->RadioButton2, Form2->ComboBox40},
        {7, 'c', Form2->RadioButton7, Form2->RadioButton8, Form2->ComboBox21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(jobs::SlotTitle(c.slot));
        auto cell = [&c](const char* key) { return Form2->costCell(c.column, key); };
        // Taken from the slot store, not from the window, so it is the price from before anything
        // was typed.
        const std::string paper = jobs::slotStore().slot(c.slot).text(CostCells::cellName(c.column, "5"));
        // A price of zero would let the later comparisons pass without any costing having been
        // done.
        ASSERT_NE(paper, "0.00");
        open(c.slot);

        c.manual->userCheck();
        EXPECT_TRUE(cell("5")->Enabled());
        // Row 5 is a computed row, while 13a and 14m are not. All three are typed over so that the
        // return to automatic can show the difference: the first gets its price back, the other
        // two keep the typed text.
        cell("5")->userSetText("999.00");
        cell("13a")->userSetText("12.00");
        cell("14m")->userSetText("25.00");
        c.automatic->userCheck();
        EXPECT_FALSE(c.manual->Checked());
        EXPECT_EQ(cell("5")->Text(), paper) << "the tallies write over a typed cost";
        EXPECT_FALSE(cell("5")->Enabled());
        EXPECT_EQ(cell("13a")->Text(), "12.00");
        EXPECT_EQ(cell("14m")->Text(), "25.00");
        EXPECT_TRUE(cell("13a")->Enabled());

        // A larger run: manual costing keeps the costs of the old one until automatic comes back.
        c.quantity->setText("3000");
        c.manual->userCheck();
        EXPECT_FALSE(c.automatic->Checked());
        // The quantity is already 3000, yet the cell still shows the price for 1000, because
        // choosing manual does not reprice.
        EXPECT_EQ(cell("5")->Text(), paper);
        EXPECT_TRUE(cell("5")->Enabled());
        // The return to automatic prices the new quantity, so the cost now has to differ from the
        // stored one.
        c.automatic->userCheck();
        EXPECT_NE(cell("5")->Text(), paper);
    }
    // Switching the costing mode shows no message box in either direction.
    EXPECT_EQ(newBoxTexts(), Names{});
}

}  // namespace
