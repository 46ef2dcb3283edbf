/*
 * Checks the two steps that turn a quote item into a job item, working on plain slots without any
 * form. Each text is tagged with its slot and field name, so a result shows both where it came
 * from and whether it landed in the right field. The shared copy also writes fields that the run
 * copy fills, such as Edit26d, so a run copied first would be overwritten by it.
 */
#include "jobs/quote_copy.h"
#include "costing/item_cells.h"
#include "jobs/item_slot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jobs::ItemSlot;

// Every text field of a slot set to "<tag> <field>", every flag to `flags`.
ItemSlot tagged(const std::string& tag, bool flags, int coverage) {
    ItemSlot slot;
    const std::vector<std::string>& names = ItemSlot::fieldNames();
    for (std::size_t i = 0; i < names.size(); ++i) slot.setText(static_cast<int>(i), tag + " " + names[i]);
    slot.Flags.fill(flags);
    slot.SpinEdit1 = coverage;
    return slot;
}

// The length test ensures that there is a letter at index 5 and a row key after it. In "Edit_c20"
// the column is c and the row key is 20.
bool isCostCell(const std::string& name) {
    return name.size() > 6 && name.compare(0, 5, "Edit_") == 0 &&
           costing::CostCells::kColumns.find(name[5]) != std::string_view::npos &&
           costing::CostCells::rowIndex(std::string_view(name).substr(6)) >= 0;
}

TEST(QuoteCopyFieldsTest, TheSharedCopyKeepsTheJobsQuantityPriceCostCellsAndCostingFlags) {
    const ItemSlot quote = tagged("quote", true, 35);
    ItemSlot job = tagged("job", false, 10);
    jobs::copySharedFields(quote, job);
    const std::vector<std::string>& names = ItemSlot::fieldNames();
    int costCells = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        // The price, the quantity and the cost cells depend on the run, so the shared copy must
        // leave the job's own.
        const bool kept = n == "Edit8" || n == "ComboBox21" || isCostCell(n);
        costCells += isCostCell(n);
        EXPECT_EQ(job.text(static_cast<int>(i)), (kept ? "job " : "quote ") + n);
    }
    // Pins 25 rows in 4 columns, so that renamed fields cannot quietly empty the group the loop
    // treats as kept.
    EXPECT_EQ(costCells, 25 * 4);
    EXPECT_EQ(job.SpinEdit1, 35);
    // Flags at index 0 to 8 come from the quote, where all are true; the rest keep the job's
    // false. The message counts flags from 1.
    for (std::size_t f = 0; f < jobs::kSlotFlagCount; ++f) EXPECT_EQ(job.Flags[f], f < 9) << "flag " << f + 1;
    for (const char* shared : {"Ink3_7", "memo7", "Label188", "ComboBox10", "Edit36", "Edit26d", "ComboBox43"})
        EXPECT_EQ(job.text(shared), std::string("quote ") + shared);
}

TEST(QuoteCopyFieldsTest, TheRunCopyFillsTheJobRunFromTheChosenColumn) {
    const ItemSlot quote = tagged("quote", true, 35);
    const struct {
        int run;
        char column;
        std::vector<std::string> fields;  // quantity, price, wastage, outwork 1 to 3
    } runs[] = {
        {1, 'e', {"ComboBox40", "Edit9", "Edit26", "Edit20", "Edit21", "Edit22"}},
        {2, 'f', {"ComboBox42", "Edit10", "Edit26b", "Edit29", "Edit30", "Edit34"}},
        {3, 'g', {"ComboBox43", "Edit11", "Edit26c", "Edit32", "Edit31", "Edit36"}},
    };
    // Same order as the fields of each run, since the two lists are compared by index: for run 2,
    // Edit10 goes to Edit8.
    const std::vector<std::string> jobFields = {"ComboBox21", "Edit8", "Edit26d", "Edit35", "Edit33", "Edit37"};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.run);
        // A fresh job for each run, so that values from the run before cannot satisfy the checks.
        ItemSlot job = tagged("job", false, 10);
        jobs::copyRun(quote, job, r.run);
        for (std::size_t i = 0; i < jobFields.size(); ++i) EXPECT_EQ(job.text(jobFields[i]), "quote " + r.fields[i]);
        for (const std::string& key : costing::CostCells::rowKeys()) {
            if (key == "20") continue;
            // Whichever column the run has in the quote, its costs land in the job's column c: run
            // 2 takes Edit_f cells into Edit_c.
            EXPECT_EQ(job.text("Edit_c" + key), "quote Edit_" + std::string(1, r.column) + key) << key;
        }
        // Cells outside column c, fields that belong to no run and the flag at index 16 must stay
        // the job's own.
        EXPECT_EQ(job.text("Edit_e14m"), "job Edit_e14m");
        EXPECT_EQ(job.text("ComboBox1"), "job ComboBox1");
        EXPECT_FALSE(job.Flags[16]);
    }
}

}  // namespace
