/*
 * Saves sheets and checks the bytes written, line by line. The tests set controls or slots, save,
 * and look at fixed line numbers, because each value belongs to a set line and must neither add
 * nor drop one. The last test covers a save that throws and what it must leave untouched.
 */
#include "jobs/job_file.h"

#include "forms/std_controls.h"
#include "jobs/job_file_layout.h"
#include "jobs_fixture.h"
#include "rtl/errors.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <string>
#include <vector>

namespace {

using jobs_test::JobsTest;

TEST_F(JobsTest, ASheetWithNoPresentSlotStillWritesEveryLine) {
    // Neither slot is ticked, yet their values are written: presence has its own lines and does
    // not decide whether a block is stored.
    jobs::slotStore().slot(1).setText("ComboBox41", "Quote press");
    jobs::slotStore().slot(7).setText("ComboBox41", "Job press");
    jobs::slotStore().slot(1).setText("ComboBox10", "Foil Masters");
    const std::vector<std::string> lines = linesOf(saveTo(jobPath()));

    // 240 lines before the blocks, six quote blocks of 417 and six job blocks of 371: 240 + 2502 +
    // 2226 = 4968.
    ASSERT_EQ(lines.size(), 4968u);
    EXPECT_EQ(lines[57 - 1], "#");
    EXPECT_EQ(lines[228 - 1], "memoend");
    for (int line = 102; line <= 197; ++line) EXPECT_EQ(lines[line - 1], "") << line;
    for (int line = 229; line <= 240; ++line) EXPECT_EQ(lines[line - 1], "FALSE") << line;
    EXPECT_EQ(lines[531 - 1], "Quote press");
    EXPECT_EQ(lines[2987 - 1], "Job press");
    EXPECT_EQ(lines[241 + 309 - 2], "Foil Masters");
    EXPECT_EQ(lines[241 + 343 - 2], "Foil Masters");
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        const int last = jobs::blockStartLine(s) + jobs::blockLineCount(s) - 1;
        for (int line = last - 8; line <= last; ++line) EXPECT_EQ(lines[line - 1], "FALSE") << line;
    }
}

TEST_F(JobsTest, MoneyIsWrittenWithTwoDecimalsAndTextAsItStands) {
    Form1b->Edit42->setText("7");
    Form1b->Edit41->setText("1234.5");
    // The formatting drops the blanks around the number, giving 3.00. Edit60 below is written as
    // text and stays 7, where Edit42 with the same 7 becomes 7.00.
    Form1b->Edit84->setText(" 3 ");
    Form1b->Edit60->setText("7");
    Form1b->Edit22->setText("15");
    Form1b->Edit16->setText("99.9");
    tick(3);
    tick(12);
    const std::vector<std::string> lines = linesOf(saveTo(jobPath()));

    EXPECT_EQ(lines[29 - 1], "7.00");
    EXPECT_EQ(lines[56 - 1], "1234.50");
    EXPECT_EQ(lines[97 - 1], "3.00");
    EXPECT_EQ(lines[28 - 1], "7");
    EXPECT_EQ(lines[99 - 1], "15");
    EXPECT_EQ(lines[7 - 1], "99.9");
    EXPECT_EQ(lines[231 - 1], "TRUE");
    EXPECT_EQ(lines[240 - 1], "TRUE");
    EXPECT_EQ(lines[229 - 1], "FALSE");
}

TEST_F(JobsTest, NotesKeepTheirFirstThirtyLinesBlankOnesIncluded) {
    Form1b->Memo2->Lines().Add("first");
    Form1b->Memo2->Lines().Add("");
    for (int k = 3; k <= 31; ++k) Form1b->Memo2->Lines().Add("line " + std::to_string(k));
    const std::vector<std::string> lines = linesOf(saveTo(jobPath()));

    EXPECT_EQ(lines[198 - 1], "first");
    EXPECT_EQ(lines[199 - 1], "");
    EXPECT_EQ(lines[227 - 1], "line 30");
    EXPECT_EQ(lines[228 - 1], "memoend");
}

TEST_F(JobsTest, ASlotNoteStaysOnOneLineAndNoValueCanShiftTheLines) {
    jobs::ItemSlot& slot = jobs::slotStore().slot(1);
    slot.setText("memo2", "p1%%%\np2");
    // The literal is split because a hex escape takes in every hex digit after it, and c is one.
    // On writing, the CR becomes %%% and the \x1A is dropped.
    slot.setText("Edit1",
                 "a\rb\x1A"
                 "c");
    Form1b->Edit50->setText("x\ry");
    const std::string bytes = saveTo(jobPath());
    const std::vector<std::string> lines = linesOf(bytes);

    ASSERT_EQ(lines.size(), 4968u);
    EXPECT_EQ(lines[jobs::fileLineOf(1, "memo2") - 1], "p1%%%\np2");
    EXPECT_EQ(lines[jobs::fileLineOf(1, "Edit1") - 1], "a%%%bc");
    EXPECT_EQ(lines[26 - 1], "x%%%y");
    EXPECT_EQ(bytes.find('\x1A'), std::string::npos);
}

// The old file stays whole when the new content cannot be made, and the sheet stays unsaved.
TEST_F(JobsTest, AMoneyFieldThatIsNoNumberLeavesTheOldFileAsItWas) {
    const std::string before = saveTo(jobPath());
    Form1->JobSheetModified = true;
    Form1->AskFileNameOnSave = true;
    Form1b->Edit44->setText("ten");

    EXPECT_THROW(jobs::savefile3(), rtl::EConvertError);
    EXPECT_EQ(bytesOf(jobPath()), before);
    EXPECT_TRUE(Form1->JobSheetModified);
    EXPECT_TRUE(Form1->AskFileNameOnSave);

    Form1b->Edit44->setText("10");
    saveTo(jobPath());
    EXPECT_FALSE(Form1->JobSheetModified);
    EXPECT_FALSE(Form1->AskFileNameOnSave);
    // The pattern ends in a star, so a leftover such as job.pjf.tmp beside the file would be found
    // too.
    EXPECT_EQ(rtl::ListFiles(dataFolder(), "*.pjf*"), std::vector<std::string>{"job.pjf"});
}

}  // namespace
