/*
 * Ties the job file's line layout to the controls of the windows and to fixed line numbers. The
 * first test gathers the fields of both block kinds and compares them with the stored names and
 * the real controls; the second pins sample lines, so a change that shifts a block shows up here.
 */
#include "jobs/job_file_layout.h"

#include "jobs/item_fields.h"
#include "jobs/item_slot.h"
#include "jobs_fixture.h"
#include "rtl/text.h"
#include "windows/job/form1b.h"
#include "windows/run/form2.h"

#include <set>
#include <string>

namespace {

using jobs_test::JobsTest;

// Folds case and duplicates, since names may differ in case and a field can stand in both block
// kinds.
std::set<std::string> upper(const std::vector<std::string>& names) {
    std::set<std::string> s;
    for (const std::string& n : names) s.insert(rtl::UpperCase(n));
    return s;
}

// Every stored control of the Run Details window has its line in one kind of block or both, and
// nothing else is stored; the job window has every control the header names.
TEST_F(JobsTest, TheFileStoresEveryRunDetailsFieldAndNamesOnlyRealControls) {
    std::vector<std::string> stored;
    for (bool quote : {true, false})
        for (const jobs::BlockLine& line : jobs::blockLayout(quote))
            if (line.kind == jobs::BlockLineKind::Text) stored.push_back(jobs::ItemSlot::fieldNames()[line.index]);
    // The spin value is no Text line, so the loop above does not gather it.
    stored.push_back("SpinEdit1");
    EXPECT_EQ(upper(stored), upper(jobs::storedFieldNames()));
    for (const std::string& name : jobs::storedFieldNames()) EXPECT_NE(Form2->field(name), nullptr) << name;
    for (const std::string& name : jobs::slotFlagNames()) EXPECT_NE(Form2->field(name), nullptr) << name;
    for (const jobs::HeaderLine& line : jobs::headerLayout()) {
        if (line.control.empty()) continue;
        EXPECT_NE(Form1b->FindComponent(line.control), nullptr) << line.control;
    }
}

TEST(JobFileLayout, LinesStandWhereTheShopsFilesHaveThem) {
    struct Case {
        int slot;
        const char* field;
        int line;
    };
    // Lines count from 1. Slots 1 to 6 take 417 lines each from 241, slots 7 to 12 take 371 each
    // from 2743, so slot 8 starts at 2743 + 371 = 3114.
    const Case cases[] = {
        {1, "Edit3", 241},
        {1, "ComboBox41", 531},
        {7, "ComboBox41", 2987},
        {1, "Ink1_15", 282},
        {1, "Ink3_7", 241 + 87},
        {1, "Edit_e1", 241 + 221},
        {1, "Edit_f13a", 241 + 257},
        {1, "Edit_g14", 241 + 289},
        {7, "Edit_c14", 2743 + 243},
        {2, "ComboBox10", 658 + 342},
        {8, "ComboBox10", 3114 + 296},
        {6, "Edit174", 2326 + 407},
        {12, "Edit174", 4598 + 361},
        {12, "Edit_c15", 4598 + 326},
        {3, "memo1", 1075 + 376},
    };
    for (const Case& c : cases) EXPECT_EQ(jobs::fileLineOf(c.slot, c.field), c.line) << c.slot << " " << c.field;
    // 0 stands for a field that the slot's kind of block does not store.
    EXPECT_EQ(jobs::fileLineOf(7, "Edit_e1"), 0);
    EXPECT_EQ(jobs::blockStartLine(12) + jobs::blockLineCount(12) - 1, jobs::kJobFileLineCount);
    EXPECT_EQ(jobs::headerLineOf("Edit16"), 7);
    EXPECT_EQ(jobs::headerLineOf("combobox4"), 8);
    EXPECT_EQ(jobs::headerLineOf("Edit84"), 97);
    EXPECT_EQ(jobs::presenceLine(7), 235);
}

}  // namespace
