/*
 * Builds a twelve-slot table in memory, asks the planner to delete one slot and compares the
 * answer with expected values. A plan carries steps for the pictures, steps for the templates and
 * the table as it stands afterwards. Steps become short strings first, so that names, destinations
 * and order are compared together. Slot numbers count from 1, table indexes from 0.
 */
#include "paperwork/text/report_slot_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Titles beyond the given ones are left empty, which marks a free slot. Kinds alternate, so three
// titles get Y, #, Y, and a shift by one slot shows in the kinds too.
startup::ReportSlotTable tableOf(const std::vector<std::string>& titles) {
    startup::ReportSlotTable t;
    for (std::size_t i = 0; i < 12; ++i) {
        t.ReportSlotTitle[i] = i < titles.size() ? titles[i] : "";
        t.ReportSlotKind[i] = i < titles.size() ? (i % 2 ? "#" : "Y") : "";
        t.ReportVariableType[i] = "type " + std::to_string(i + 1);
    }
    return t;
}

std::vector<std::string> moves(const std::vector<paperwork::SlotFileStep>& steps) {
    std::vector<std::string> out;
    for (const auto& s : steps) out.push_back(s.from + (s.to.empty() ? " aside" : " > " + s.to));
    return out;
}

// Slot 2 of three: its files go aside, slot 3's templates and pictures move to 2, and the
// pictures of free slot 4 (strays) move to 3 because slot 3 was in use; slot 5's stay.
TEST(ReportSlotPlanTest, TheDeletedSlotsFilesGoAsideAndTheLaterSlotsMoveDownInSlotOrder) {
    const auto plan = paperwork::planReportSlotDeletion(tableOf({"Quote", "Job Sheet", "Tax Invoice"}), 2);
    const auto pictures = moves(plan.pictures);
    ASSERT_EQ(pictures.size(), 30u + 30u + 30u);
    EXPECT_EQ(pictures.front(), "2_img1.bmp aside");
    EXPECT_EQ(pictures[29], "2_img30.bmp aside");
    EXPECT_EQ(pictures[30], "3_img1.bmp > 2_img1.bmp");
    EXPECT_EQ(pictures[60], "4_img1.bmp > 3_img1.bmp");
    EXPECT_EQ(pictures.back(), "4_img30.bmp > 3_img30.bmp");

    const auto templates = moves(plan.templates);
    // Unlike the pictures, templates move for the free slots too: 4 set aside for slot 2, then 4
    // for each of slots 3 to 12, whatever the slot's kind.
    ASSERT_EQ(templates.size(), 4u + 10u * 4u);
    EXPECT_EQ(std::vector<std::string>(templates.begin(), templates.begin() + 8),
              (std::vector<std::string>{"admin2a.rtf aside", "admin2b.rtf aside", "admin2c.rtf aside",
                                        "admin_2.dat aside", "admin3a.rtf > admin2a.rtf", "admin3b.rtf > admin2b.rtf",
                                        "admin3c.rtf > admin2c.rtf", "admin_3.dat > admin_2.dat"}));
    EXPECT_EQ(templates.back(), "admin_12.dat > admin_11.dat");
}

TEST(ReportSlotPlanTest, TheTableShiftsDownAndSlot12KeepsOnlyItsVariableType) {
    struct Case {
        int used, k;
    } cases[] = {{3, 1}, {3, 3}, {12, 12}, {12, 1}, {12, 7}};
    for (const Case& c : cases) {
        std::vector<std::string> titles;
        for (int n = 1; n <= c.used; ++n) titles.push_back("R" + std::to_string(n));
        const auto before = tableOf(titles);
        const auto after = paperwork::planReportSlotDeletion(before, c.k).table;
        for (int n = 1; n <= 11; ++n) {
            // Slots below the deleted one stay; the others take the next entry. With k 7, slot 6
            // reads index 5, its own, and slot 7 reads index 7, which was slot 8.
            const std::size_t from = static_cast<std::size_t>(n < c.k ? n - 1 : n);
            const std::size_t i = static_cast<std::size_t>(n - 1);
            EXPECT_EQ(after.ReportSlotTitle[i], before.ReportSlotTitle[from]) << c.used << "/" << c.k << " slot " << n;
            EXPECT_EQ(after.ReportSlotKind[i], before.ReportSlotKind[from]);
            EXPECT_EQ(after.ReportVariableType[i], before.ReportVariableType[from]);
        }
        EXPECT_EQ(after.ReportSlotTitle[11], "");
        EXPECT_EQ(after.ReportSlotKind[11], "");
        // No later slot can give slot 12 a type, so its own remains; after deleting slot 1, slots
        // 11 and 12 both read "type 12".
        EXPECT_EQ(after.ReportVariableType[11], "type 12");
    }
}

// Deleting the last of twelve moves no picture: slot 12 has no slot above it.
TEST(ReportSlotPlanTest, Slot12OfTwelveOnlySetsItsOwnFilesAside) {
    std::vector<std::string> titles(12, "R");
    const auto plan = paperwork::planReportSlotDeletion(tableOf(titles), 12);
    EXPECT_EQ(plan.pictures.size(), 30u);
    EXPECT_EQ(moves(plan.templates), (std::vector<std::string>{"admin12a.rtf aside", "admin12b.rtf aside",
                                                               "admin12c.rtf aside", "admin_12.dat aside"}));
}

TEST(ReportSlotPlanTest, AChoiceIsTheItemsSlotAndATypedTitleTheFirstSlotSoTitled) {
    // The item wins over the text: item 1 gives slot 2 although slot 1 has the same title. Item 3
    // points at a free slot and gives 0. Typed text is matched by case, and an empty one gives 0
    // although the free slots have empty titles.
    const auto table = tableOf({"Quote", "Quote", "Tax Invoice"});
    struct Case {
        int item;
        const char* text;
        int slot;
    } cases[] = {{0, "Quote", 1},  {1, "Quote", 2},        {2, "Tax Invoice", 3}, {3, "x", 0},
                 {-1, "Quote", 1}, {-1, "Tax Invoice", 3}, {-1, "quote", 0},      {-1, "", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(paperwork::reportSlotOfChoice(table, c.item, c.text), c.slot) << c.item << " " << c.text;
}

}  // namespace
