/*
 * Checks the rebuilding of the job list and the work-in-progress list from the job files in the
 * data folder. The first tests take the parts alone: the date form, the flags in a job file and
 * the folders kept from the old list. The RebuildTest cases then press the button on Form54 and
 * compare both list files, the lock files and the messages. A rebuild needs the locks of both
 * lists before it may write, and takes nothing but the folder from the old list.
 */
#include "jobs/job_list_rebuild.h"

#include "exchange_fixture.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/sample_company.h"
#include "rtl/text.h"
#include "windows/main/form54.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using jobs_test::ExchangeTest;
using jobs_test::SampleJob;
using jobs_test::listRecord;

// The parts keep their order, a month name becomes two digits, and a day is not padded. A year at
// the end loses its century, but one at the front keeps it: "2009 March 7" gives "2009/03/7". An
// empty date stays empty.
TEST(RebuildListDate, MonthNamesDaysAndCenturies) {
    const struct {
        const char* raised;
        const char* stored;
    } cases[] = {
        {"5 March 2007", "5/03/07"},    {"March 21 2007", "03/21/07"},
        {"21 March 2010", "21/03/10"},  {"2009 March 7", "2009/03/7"},
        {"1 December 2019", "1/12/19"}, {"May 5 2009", "05/05/09"},
        {"5/3/2007", "5/3/07"},         {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(jobs::rebuildListDate(c.raised), c.stored) << c.raised;
}

TEST(JobFileHead, KindCountsOnlyExactTrueAndShortFilesReadEmpty) {
    const auto head = [](std::vector<std::pair<int, std::string>> lines) {
        std::string bytes;
        int n = 1;
        for (const auto& [line, text] : lines) {
            for (; n < line; ++n) bytes += "\r\n";
            bytes += text + "\r\n";
            ++n;
        }
        return jobs::JobFileHead(bytes);
    };
    EXPECT_EQ(head({{1, "x"}}).kind(), "None");
    // Lower case or a trailing space is enough for a flag not to count.
    EXPECT_EQ(head({{229, "true"}, {236, "TRUE "}}).kind(), "None");
    EXPECT_EQ(head({{234, "TRUE"}}).kind(), "Quote");
    EXPECT_EQ(head({{240, "TRUE"}}).kind(), "Job");
    EXPECT_EQ(head({{229, "TRUE"}, {235, "TRUE"}}).kind(), "Both");
    // A Ctrl-Z ends the file; a bare LF stays inside its line.
    const jobs::JobFileHead cut("a\nb\r\n2\x1a\r\n3\r\n");
    EXPECT_EQ(cut.line(1), "a\nb");
    EXPECT_EQ(cut.line(2), "2");
    // A line past the end reads as empty and is no error, which is why a file of one line can be
    // asked for its kind above.
    EXPECT_EQ(cut.line(3), "");
}

// The lookup goes by file name, not by full path, so the record of /elsewhere/B.pjf still gives
// its folder to /d/B.pjf. The path in the result is the one asked for. Without a known folder the
// path comes back alone, with no "||".
TEST(OldFolderIndex, TheLastRecordOfAPathWinsAndAPathFromElsewhereKeepsItsFolder) {
    const jobs::OldFolderIndex index(listRecord("1", "/d/A.pjf", "First") + listRecord("2", "/d/A.pjf", "Second") +
                                     listRecord("3", "/elsewhere/B.pjf", "Moved") + listRecord("4", "/d/C.pjf", ""));
    EXPECT_EQ(index.line10("/d/A.pjf"), "/d/A.pjf||Second");
    EXPECT_EQ(index.line10("/d/B.pjf"), "/d/B.pjf||Moved");
    EXPECT_EQ(index.line10("/d/C.pjf"), "/d/C.pjf");
    EXPECT_EQ(index.line10("/d/D.pjf"), "/d/D.pjf");
    // A record cut short has no line 10 and names nothing.
    EXPECT_EQ(jobs::OldFolderIndex("1\r\n2\r\n").line10("/d/A.pjf"), "/d/A.pjf");
}

class RebuildTest : public ExchangeTest {
protected:
    // Both lists exist and are empty from the start, so a test that expects no writing can compare
    // with "".
    RebuildTest() {
        writeBytes(dataFolder() + "joblist3.dat", "");
        writeBytes(dataFolder() + "joblist.dat", "");
    }
    std::string jobList() const { return bytesOf(dataFolder() + "joblist3.dat"); }
    std::string wipList() const { return bytesOf(dataFolder() + "joblist.dat"); }
};

TEST_F(RebuildTest, AnEmptyDataFolderGivesEmptyListsAndTheMessage) {
    // Both old lists name a job file that is not in the folder. The rebuild works from the files,
    // so these entries must vanish.
    writeBytes(dataFolder() + "joblist3.dat", listRecord("9", dataFolder() + "gone.pjf", "Work"));
    writeBytes(dataFolder() + "joblist.dat", dataFolder() + "gone.pjf\r\n\r\n\r\n9\r\n\r\n\r\n\r\n1\r\n");
    Form54->Button1Click(nullptr);
    EXPECT_EQ(jobList(), "");
    EXPECT_EQ(wipList(), "");
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{"The Job List and Pending Lists have been updated"});
    // The old list stays beside the new one; no lock is left behind.
    EXPECT_EQ(bytesOf(dataFolder() + "joblist3dirread.dat"), listRecord("9", dataFolder() + "gone.pjf", "Work"));
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "joblist3.lok"));
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "joblist.lok"));
    EXPECT_EQ(Form54->ProgressBar1->Position(), 0);
}

TEST_F(RebuildTest, EveryRecordComesFromItsJobFileAndOnlyTheFolderFromTheOldList) {
    writeJob(dataFolder(), "A.pjf", {.number = "101", .lines = {{24, ""}}});
    writeJob(dataFolder(), "B.pjf", {.number = "102", .quoteItems = true, .jobItems = false});
    writeJob(dataFolder(), "C.pjf", {.number = "103", .status = "Invoiced", .quoteItems = true});
    // The sample customer's job and temp.pjf are left out of both lists, so six files give four
    // records: A, B, C and E.
    writeJob(dataFolder(), "D.pjf", {.number = "104", .lines = {{11, jobs::HiddenSampleCompany}}});
    writeJob(dataFolder(), "temp.pjf", {.number = "105"});
    writeJob(dataFolder(), "E.pjf", {.number = "106", .lines = {{4, "March 21 2007"}}});
    // A's folder sits in the old list's last record.
    writeBytes(dataFolder() + "joblist3.dat", listRecord("106", dataFolder() + "E.pjf", "") +
                                                  listRecord("101", dataFolder() + "A.pjf", "Customers A"));
    Form4->RadioButton2->setChecked(true);
    Form54->Button1Click(nullptr);

    // The order is that of the files, not of the old list, where E stood before A.
    const auto list = records(jobList());
    ASSERT_EQ(list.size(), 4u);
    const std::vector<std::string> a = {
        "101",       "5/03/07||", "anna", "INV101", "Acme",
        "Ann Smith", "Flyers",    "Job",  "Yes",    dataFolder() + "A.pjf||Customers A"};
    EXPECT_EQ(list[0], a);
    EXPECT_EQ(list[1][7], "Quote");
    EXPECT_EQ(list[1][8], "Yes");
    EXPECT_EQ(list[2][7], "Both");
    EXPECT_EQ(list[2][8], "Invoiced");
    EXPECT_EQ(list[3][1], "03/21/07||5.00pm Mon 12/03/2007");
    EXPECT_EQ(list[3][9], dataFolder() + "E.pjf");

    // Only the jobs in progress with job items, priced excluding tax.
    const std::vector<std::string> wip = linesOf(wipList());
    // A work-in-progress record has eight lines, so 16 lines are two jobs, A and E. B has no job
    // items and C is already invoiced.
    ASSERT_EQ(wip.size(), 16u);
    EXPECT_EQ(
        std::vector<std::string>(wip.begin(), wip.begin() + 8),
        (std::vector<std::string>{dataFolder() + "A.pjf", "", "anna", "101", "Flyers", "Acme", "Ann Smith", "100"}));
    EXPECT_EQ(wip[8], dataFolder() + "E.pjf");
}

// The same job is listed at 100 without tax and at 117.5 with it, a rate of 17.5%. The price is
// the eighth line of the record, index 7, and each click writes the list anew.
TEST_F(RebuildTest, TheWorkInProgressPriceFollowsTheTaxMode) {
    writeJob(dataFolder(), "A.pjf", {});
    const struct {
        forms::TRadioButton* mode;
        const char* price;
    } cases[] = {{Form4->RadioButton1, "117.5"}, {Form4->RadioButton2, "100"}, {Form4->RadioButton3, "117.5"}};
    for (const auto& c : cases) {
        c.mode->setChecked(true);
        Form54->Button1Click(nullptr);
        EXPECT_EQ(linesOf(wipList()).at(7), c.price) << c.mode->Caption();
    }
}

TEST_F(RebuildTest, LineEndsAreRepairedAndUnreadableFilesAreSkippedAndNamed) {
    std::string lf = jobs_test::jobFileBytes({.number = "201"});
    // With bare LFs the whole text would count as a single line, since an LF alone does not end
    // one. The rebuild has to put the CR LFs back in the job file itself before it can find the
    // fields.
    lf = rtl::StringReplaceAll(lf, "\r\n", "\n");
    writeBytes(dataFolder() + "A.pjf", lf);
    // A file that opens but cannot be read.
    std::filesystem::create_symlink("/proc/self/mem", dataFolder() + "B.pjf");
    writeJob(dataFolder(), "C.pjf", {.number = "203"});
    Form54->Button1Click(nullptr);

    // The repair is written to disk and gives the same bytes as a job file made with CR LF from
    // the start.
    EXPECT_EQ(bytesOf(dataFolder() + "A.pjf"), jobs_test::jobFileBytes({.number = "201"}));
    const auto list = records(jobList());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0][0], "201");
    EXPECT_EQ(list[1][0], "203");
    const std::vector<std::string> boxes = newBoxTexts();
    // The skipped file is named in a box of its own before the closing message, and the jobs after
    // it are still listed.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("B.pjf"), std::string::npos);
    EXPECT_EQ(boxes[1], "The Job List and Pending Lists have been updated");
}

TEST_F(RebuildTest, AColleaguesLockKeptWithNoLeavesEverythingAsItWas) {
    writeJob(dataFolder(), "A.pjf", {});
    // The old record names X.pjf and the folder holds A.pjf, so a rebuild that went ahead in spite
    // of the lock would show in the list.
    const std::string oldList = listRecord("1", dataFolder() + "X.pjf", "Work");
    writeBytes(dataFolder() + "joblist3.dat", oldList);
    const std::string colleague = "The Job List file is locked by bob on 1/1/2025 at 9:00am.";
    writeBytes(dataFolder() + "joblist3.lok", colleague + "\r\n");
    host->answer(forms::mrNo);
    Form54->Button1Click(nullptr);

    // The question is the colleague's own line from the lock file followed by the advice.
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{colleague + jobs::kRebuildLockAdvice});
    EXPECT_EQ(jobList(), oldList);
    EXPECT_EQ(wipList(), "");
    EXPECT_EQ(bytesOf(dataFolder() + "joblist3.lok"), colleague + "\r\n");
    EXPECT_FALSE(startup::run().ReadWriteMode);

    // While locks are passed over quietly nothing is asked and nothing rebuilt; the user is told.
    startup::run().QuietLocks = true;
    host->answer(forms::mrOk);
    Form54->Button1Click(nullptr);
    EXPECT_EQ(newBoxTexts().size(), 2u);
    EXPECT_EQ(newBoxTexts().back(),
              "The Job List was not updated: the Job List is in use by another user. Please try again.");
    EXPECT_EQ(jobList(), oldList);
}

// The job list's lock is free and is taken, then the second lock is refused. After No the first
// must be given back, or the program would lock out everyone else, and nothing may be written.
// After Yes the colleague's lock is taken over, and it is gone when the rebuild ends.
TEST_F(RebuildTest, TheWorkInProgressLockIsTakenToo) {
    writeJob(dataFolder(), "A.pjf", {});
    writeBytes(dataFolder() + "joblist.lok", "The Job List file is locked by bob on 1/1/2025 at 9:00am.\r\n");
    host->answer(forms::mrNo);
    Form54->Button1Click(nullptr);
    EXPECT_EQ(jobList(), "");
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "joblist3.lok"));

    host->answer(forms::mrYes);
    Form54->Button1Click(nullptr);
    EXPECT_EQ(records(jobList()).size(), 1u);
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "joblist.lok"));
}

}  // namespace
