/*
 * Exercises the walk that prices one cost row over all slots, and the column totals that follow
 * it. A test seeds the slot store, may put one slot into an editor window, then calls tally, which
 * hands runTally a pricing callback that simply returns the run's quantity as money. The written
 * cells therefore show which quantity was used, and the priced list shows which slots were
 * visited, in what order and from which source. The later tests call the totals, the outwork row
 * and the field and cell lookups directly.
 */
#include "costing/tally_frame.h"
#include "costing/tallies.h"

#include "costing/item_cells.h"
#include "costing_fixture.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "rtl/errors.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "windows/guided/form48.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace costing_test {
namespace {

using costing::CostRowRule;
using costing::ItemTexts;
using costing::LiveWrite;
using costing::RunColumn;
using costing::StoreRule;
using costing::operator""_field;

// Every slot automatic, quantities 100/200/300 (job 400), no wastage; every cost cell "0.00".
class TallyFrameTest : public CostingTest {
protected:
    void SetUp() override {
        for (int n = 1; n <= jobs::kSlotCount; ++n) {
            jobs::ItemSlot& slot = jobs::slotStore().slot(n);
            // The four quantities differ so that a result names its column: 100.00 belongs to e,
            // 200.00 to f, 300.00 to g and 400.00 to c.
            slot.setText("ComboBox40", "100");
            slot.setText("ComboBox42", "200");
            slot.setText("ComboBox43", "300");
            slot.setText("ComboBox21", "400");
            for (const char* w : {"Edit26", "Edit26b", "Edit26c", "Edit26d"}) slot.setText(w, "0");
            slot.setFlag("RadioButton1", true);
            slot.setFlag("RadioButton7", true);
            // Row key 20 is left out of the stored cells; the tests look at that row only in the
            // windows.
            for (const std::string& key : costing::CostCells::rowKeys())
                for (char c : std::string("efgc"))
                    if (key != "20") slot.setText(std::string("Edit_") + c + key, "0.00");
        }
        // The windows need quantities other than the text "0", because that text makes the column
        // totals zero the whole column.
        for (const char* q : {"ComboBox40", "ComboBox42", "ComboBox43", "ComboBox21"}) Form2->field(q)->setText("1");
    }

    // The editor holds a slot: its caption, its shown flag and its inputs.
    static void openRunEditor(int slotNumber, bool automatic = true) {
        // The caption says which slot the editor holds and the shown flag says that it is open;
        // the tests set both before expecting the live road.
        Form2->setCaption(jobs::SlotTitle(slotNumber));
        Form1->RunEditorShown = true;
        const bool quote = jobs::isQuoteSlot(slotNumber);
        chooseCosting(automatic ? (quote ? Form2->RadioButton1 : Form2->RadioButton7)
                                : (quote ? Form2->RadioButton2 : Form2->RadioButton8));
        // Single digits keep live results apart from stored ones: slot 2 prices e at 7.00 from the
        // window but at 100.00 from the store.
        Form2->ComboBox40->setText("7");
        Form2->ComboBox42->setText("8");
        Form2->ComboBox43->setText("9");
        Form2->ComboBox21->setText("6");
    }

    // Reads row 4, the same row key that tally passes to runTally; the two must change together.
    static std::string stored(int slotNumber, char column) {
        return jobs::slotStore().slot(slotNumber).text(std::string("Edit_") + column + "4");
    }

    // Prices a run at its quantity and records which roads were taken.
    void tally(const std::string& mode, StoreRule store, bool oneValue = false) {
        const CostRowRule row{"4", oneValue, store, LiveWrite::RunDetails};
        // The callback notes each call before any result is written, so priced also counts values
        // that the store rule or manual costing later drops.
        costing::runTally(mode, row, [this](const ItemTexts& item, const RunColumn& run) {
            priced.push_back((item.isLive() ? "live " : "stored ") + std::to_string(item.slotNumber()));
            return rtl::MoneyText(rtl::StrToFloat(run.quantity));
        });
    }

    // Entries pile up over several tally calls in one test, so clear the list before counting
    // again.
    std::vector<std::string> priced;
};

TEST_F(TallyFrameTest, LiveModeWithoutEditorRefreshesAnyModeRowsOnlyAndSkipsManualSlots) {
    jobs::slotStore().slot(3).setFlag("RadioButton1", false);
    tally("l", StoreRule::AnyMode);
    // The 24 calls include the three columns of manual slot 3: its values are computed, and only
    // the writing is skipped.
    EXPECT_EQ(priced.size(), 12u * 1 + 6 * 2);  // three columns per quote slot, one per job slot
    EXPECT_EQ(stored(1, 'e'), "100.00");
    EXPECT_EQ(stored(1, 'g'), "300.00");
    EXPECT_EQ(stored(12, 'c'), "400.00");
    EXPECT_EQ(stored(3, 'e'), "0.00") << "manual costing keeps the stored cells";

    // The first walk left 100.00 in the e cells. Without this reset the next check could not tell
    // a dropped result from a stored one.
    for (int n = 1; n <= jobs::kSlotCount; ++n) jobs::slotStore().slot(n).setText("Edit_e4", "0.00");
    priced.clear();
    tally("l", StoreRule::GOnly);
    EXPECT_EQ(stored(1, 'e'), "0.00") << "a g-only row drops its results in mode l";
    EXPECT_FALSE(priced.empty()) << "but still prices the slots";

    priced.clear();
    // Unlike GOnly, this rule does not even call the pricing callback when mode l would store
    // nothing.
    tally("l", StoreRule::GOnlyPricedWhenStored);
    EXPECT_TRUE(priced.empty());
}

TEST_F(TallyFrameTest, LiveRoadReadsAndWritesTheRunDetailsWindowOnly) {
    openRunEditor(2);
    tally("l", StoreRule::AnyMode);
    EXPECT_EQ(Form2->Edit_e4->Text(), "7.00");
    EXPECT_EQ(Form2->Edit_g4->Text(), "9.00");
    EXPECT_EQ(stored(2, 'e'), "0.00") << "the open slot is stored when its editor closes";
    EXPECT_EQ(stored(1, 'e'), "100.00");
    // Slot 1 fills entries 0 to 2 with its e, f and g columns, so entry 3 is the first column of
    // slot 2.
    EXPECT_EQ(priced[3], "live 2");
    EXPECT_EQ(Form48->Edit_e4->Text(), "7.00") << "the closing step mirrors the cells";
}

TEST_F(TallyFrameTest, ManualCostingInTheEditorKeepsTheTypedCells) {
    openRunEditor(9, false);
    Form2->Edit_c4->setText("55.00");
    tally("l", StoreRule::AnyMode);
    EXPECT_EQ(Form2->Edit_c4->Text(), "55.00");
    // Six quote slots give 18 entries and job slots 7 and 8 one each, which puts slot 9 at index
    // 20.
    EXPECT_EQ(priced[6 * 3 + 2], "live 9") << "the live value is still computed";
}

TEST_F(TallyFrameTest, GlobalModePricesTheOpenSlotFromTheStore) {
    openRunEditor(2);
    Form2->Edit_e4->setText("1.00");
    // Mode g takes the stored quantity 100 for slot 2 although the open window shows 7, and it
    // leaves the window's own cell alone.
    tally("g", StoreRule::GOnly);
    EXPECT_EQ(Form2->Edit_e4->Text(), "1.00");
    EXPECT_EQ(stored(2, 'e'), "100.00");
}

TEST_F(TallyFrameTest, GuidedEditorCaptionSelectsTheLiveRoadOnlyWhileShown) {
    Form48->setCaption(jobs::SlotTitle(4));
    chooseCosting(Form2->RadioButton1);
    Form1->GuidedEditorShown = true;
    tally("l", StoreRule::AnyMode);
    EXPECT_EQ(priced[3 * 3], "live 4");

    // The caption still names slot 4, so the shown flag alone sends the slot back to the stored
    // road.
    Form1->GuidedEditorShown = false;
    priced.clear();
    tally("l", StoreRule::AnyMode);
    EXPECT_EQ(priced[3 * 3], "stored 4");
}

TEST_F(TallyFrameTest, OneValueRowsShowOneTextInAllQuoteColumns) {
    // The quantities differ by column, so 100.00 in f and g shows that the value priced for e is
    // copied across. Job slots have a single column and keep their own 400.00.
    tally("g", StoreRule::GOnly, true);
    EXPECT_EQ(stored(5, 'e'), "100.00");
    EXPECT_EQ(stored(5, 'f'), "100.00");
    EXPECT_EQ(stored(5, 'g'), "100.00");
    EXPECT_EQ(stored(7, 'c'), "400.00");
}

TEST_F(TallyFrameTest, ConversionErrorStopsTheWalkAndTheTotalsFollowWhatTheSlotsHold) {
    // This is the quantity of column g, the last one priced in slot 3. Columns e and f convert
    // without trouble, yet their results are not written either, because a slot's cells are stored
    // only once all its columns are priced.
    jobs::slotStore().slot(3).setText("ComboBox43", "12x");
    EXPECT_THROW(tally("g", StoreRule::AnyMode), rtl::EConvertError);
    EXPECT_EQ(stored(2, 'e'), "100.00");
    EXPECT_EQ(stored(3, 'e'), "0.00") << "a failing slot writes none of its columns";
    EXPECT_EQ(stored(4, 'e'), "0.00");
    // The totals step still runs when the exception leaves the walk: slot 2 has its new price in
    // Edit9, and slot 4, not reached, totals its untouched 0.00 cells.
    EXPECT_EQ(jobs::slotStore().slot(2).text("Edit9"), "100.00") << "the totals follow what the slots hold";
    EXPECT_EQ(jobs::slotStore().slot(4).text("Edit9"), "0.00");
}

TEST_F(TallyFrameTest, ColumnTotalsAddTheComponentsAndApplyTheMarkup) {
    // Column e adds 100.00 and 50.55 to a cost price of 150.55, and the 20 percent mark-up brings
    // it to 180.66.
    Form2->Edit_e1->setText("100.00");
    Form2->Edit_e15->setText("50.55");
    Form2->Edit_e14m->setText("20.00");
    // The amount is large enough for rounding to show: 123456.78 appears as 123456.80 in row 20,
    // while the total is expected from the exact sum.
    Form2->Edit_f13a->setText("123456.78");
    Form2->Edit_f14m->setText("-10.00");
    Form2->ComboBox43->setText("0");
    Form2->Edit_g5->setText("9.00");
    Form2->Edit_g14m->setText("15.00");
    Form2->ComboBox21->setText("0.0");
    Form2->Edit_c5->setText("4.00");
    // The 99 percent must not enter any result. Form48 receives the total worked out with the 20
    // percent of Form2, but its own mark-up cell is not overwritten.
    Form48->Edit_e14m->setText("99.00");
    costing::est_tallytot();

    EXPECT_EQ(Form2->Edit_e20->Text(), "150.55");
    EXPECT_EQ(Form2->Edit_e14->Text(), "180.66");
    EXPECT_EQ(Form2->Edit9->Text(), "180.66") << "the total reaches the run's price";
    EXPECT_EQ(Form48->Edit_e20->Text(), "150.55");
    EXPECT_EQ(Form48->Edit_e14->Text(), "180.66");
    EXPECT_EQ(Form48->Edit_e14m->Text(), "99.00") << "the mark-up is each editor's own";
    EXPECT_EQ(Form48->Edit_e15->Text(), "50.55");

    EXPECT_EQ(Form2->Edit_f20->Text(), "123456.80");
    EXPECT_EQ(Form2->Edit_f14->Text(), rtl::MoneyText(123456.78L * 0.9L)) << "from the unrounded cost price";

    EXPECT_EQ(Form2->Edit_g5->Text(), "0.00") << "quantity 0 zeroes the column";
    EXPECT_EQ(Form2->Edit_g14m->Text(), "15.00");
    EXPECT_EQ(Form2->Edit11->Text(), "0.00");
    EXPECT_EQ(Form2->Edit_c20->Text(), "4.00") << "only the exact text 0 zeroes";
}

TEST_F(TallyFrameTest, OutworkRowAddsTheThreeCompaniesOfEachRun) {
    jobs::ItemSlot& quote = jobs::slotStore().slot(1);
    for (const char* f : {"Edit20", "Edit21", "Edit22", "Edit29", "Edit30", "Edit31", "Edit32", "Edit34", "Edit36"})
        quote.setText(f, "0.00");
    // The fields of a run are not numbered in sequence. Column e adds Edit20 and Edit21 to 15.50,
    // while f adds Edit29, Edit30 and Edit34 to 7.00, so Edit34 must not slip into column g, where
    // 100.00 comes from Edit31.
    quote.setText("Edit20", "10.00");
    quote.setText("Edit21", "5.50");
    quote.setText("Edit29", "1.00");
    quote.setText("Edit30", "2.00");
    quote.setText("Edit34", "4.00");
    quote.setText("Edit31", "100.00");
    jobs::ItemSlot& job = jobs::slotStore().slot(7);
    job.setText("Edit35", "1.25");
    job.setText("Edit33", "1.25");
    job.setText("Edit37", "0");
    // The other slots get plain zeros in both the quote and the job fields, so the loop need not
    // ask which kind a slot is and each text converts.
    for (int n = 2; n <= jobs::kSlotCount; ++n)
        if (n != 7)
            for (const char* f : {"Edit20", "Edit21", "Edit22", "Edit29", "Edit30", "Edit31", "Edit32", "Edit34",
                                  "Edit36", "Edit35", "Edit33", "Edit37"})
                jobs::slotStore().slot(n).setText(f, "0");

    costing::e_tally_13j("l");
    EXPECT_EQ(quote.text("Edit_e13j"), "0.00") << "mode l writes no stored outwork cell";
    costing::e_tally_13j("g");
    EXPECT_EQ(quote.text("Edit_e13j"), "15.50");
    EXPECT_EQ(quote.text("Edit_f13j"), "7.00");
    EXPECT_EQ(quote.text("Edit_g13j"), "100.00");
    EXPECT_EQ(job.text("Edit_c13j"), "2.50");
}

// Every slot field reads the same whatever way a row names it: by its name in any letter case,
// as a "..."_field, or by its position, on the live road from the control field() finds and on
// the stored road from the slot.
TEST_F(TallyFrameTest, AFieldReadsAlikeByNameInAnyCaseByLiteralAndByPosition) {
    const std::vector<std::string>& names = jobs::ItemSlot::fieldNames();
    jobs::ItemSlot& slot = jobs::slotStore().slot(5);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The position is part of each text, so a lookup that lands on a neighbouring field gives
        // a visible mismatch.
        slot.setText(names[i], "stored " + std::to_string(i));
        setField(names[i], "live " + std::to_string(i));
    }
    // Opening the editor comes after the loop because it overwrites the caption, the costing
    // choice and the four quantities. For that reason the live expectation is read from the
    // control and not rebuilt from "live " and the position.
    openRunEditor(5);
    for (const ItemTexts& item : {ItemTexts::live(5), ItemTexts::stored(5)}) {
        const auto expected = [&](std::size_t i) {
            return item.isLive() ? Form2->field(names[i])->Text() : slot.text(names[i]);
        };
        for (std::size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i]);
            EXPECT_EQ(item.text(static_cast<int>(i)), expected(i));
            EXPECT_EQ(item[names[i]], expected(i));
            EXPECT_EQ(item[rtl::UpperCase(names[i])], expected(i));
            EXPECT_EQ(item[rtl::LowerCase(names[i])], expected(i));
            EXPECT_EQ(jobs::ItemSlot::fieldIndex(rtl::LowerCase(names[i])), static_cast<int>(i));
        }
        const auto position = [](const char* name) {
            return static_cast<std::size_t>(jobs::ItemSlot::fieldIndex(name));
        };
        EXPECT_EQ(item["combobox64"_field], expected(position("ComboBox64")));
        EXPECT_EQ(item["Ink12_15"_field], expected(position("Ink12_15")));
        EXPECT_THROW(item["NoSuchControl"], std::invalid_argument);
        EXPECT_THROW(item["NoSuchControl"_field], std::invalid_argument);
    }
    // fieldIndex reports an unknown name as -1, whereas the subscript on ItemTexts throws for it.
    EXPECT_EQ(jobs::ItemSlot::fieldIndex("NoSuchControl"), -1);
    EXPECT_EQ(jobs::ItemSlot::fieldIndex("ComboBox6"), jobs::ItemSlot::fieldIndex("COMBOBOX6"));
    // One name is the beginning of the other, so a lookup must compare the whole name and not just
    // a prefix.
    EXPECT_NE(jobs::ItemSlot::fieldIndex("ComboBox6"), jobs::ItemSlot::fieldIndex("ComboBox64"));

    // A control that is no slot field is read on the live road only.
    Form2->ComboBox31a->setText("spare");
    EXPECT_EQ(ItemTexts::live(5)["ComboBox31a"], "spare");
    EXPECT_THROW(ItemTexts::stored(5)["ComboBox31a"], std::invalid_argument);
}

TEST_F(TallyFrameTest, CostCellsAreFoundByLetterAndKeyOrByPosition) {
    for (std::size_t r = 0; r < costing::CostCells::kRowKeys.size(); ++r)
        for (std::size_t c = 0; c < costing::CostCells::kColumns.size(); ++c) {
            const std::string key(costing::CostCells::kRowKeys[r]);
            const std::string name = std::string("Edit_") + costing::CostCells::kColumns[c] + key;
            // The column index comes first and the row index second, both counted from 0 in the
            // order of kColumns and kRowKeys.
            forms::TEdit* cell = Form2->costCellAt(static_cast<int>(c), static_cast<int>(r));
            EXPECT_EQ(cell, Form2->FindComponent(name)) << name;
            EXPECT_EQ(Form2->costCell(costing::CostCells::kColumns[c], key), cell) << name;
            EXPECT_EQ(Form48->costCellAt(static_cast<int>(c), static_cast<int>(r)), Form48->FindComponent(name));
        }
    EXPECT_EQ(Form2->costCell('x', "1"), nullptr);
    // Field names ignore letter case but row keys do not: "13g" finds a cell and "13G" gives a
    // null pointer, as do an unknown column letter and an unknown key.
    EXPECT_EQ(Form2->costCell('e', "13G"), nullptr) << "row keys are spelt exactly";
    EXPECT_EQ(Form2->costCell('e', "99"), nullptr);
}

}  // namespace
}  // namespace costing_test
