/*
 * Drives the job details export through the main window's menu handler and checks the CSV file and
 * the message boxes that result. A test writes job files and a job list into the data folder,
 * registers a handler that fills in and answers Form39 while it is modal, then calls the menu
 * handler and reads back what was written. The handler has to be registered before the call,
 * because the window opens and closes inside it. newBoxTexts() gathers the messages shown so far,
 * so back() is the latest one.
 */
#include "windows/main/form39.h"

#include "forms/std_controls.h"
#include "jobs/exchange_fixture.h"
#include "jobs/job_details_csv.h"
#include "windows/main/form1.h"
#include "windows/main/form40.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jobs_test::SampleJob;
using jobs_test::listRecord;

// A row of quoted empty fields, expected between the header and the first job. With no job to
// export it is the last line of the file.
const std::string kEmptyLine =
    "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\",\"\",\"\"";

class JobDetailsExportTest : public jobs_test::ExchangeTest {
protected:
    JobDetailsExportTest() {
        writeBytes(dataFolder() + "joblist3.dat", "");
        // The settings window's Edit1 gets the same folder that the jobs are written to and that
        // the messages are expected to name.
        Form4->Edit1->setText(dataFolder());
    }
    std::string csvPath() const { return otherFolder() + "jobs.csv"; }
    // "Export Job Details...", the decimal mark and the file chosen, "Export Jobs" pressed.
    void exportAs(const std::string& mark) {
        host->onModal("TForm39", [this, mark](forms::TForm&) {
            Form39->ComboBox1->setText(mark);
            Form39->Edit1->setText(csvPath());
            Form39->Button1Click(nullptr);
        });
        Form1->ExportjobdetailsClick(nullptr);
    }
    // Writes the job file, then rewrites the list as its old bytes plus one record, so jobs stay
    // in the order they were added. A test that wants a file outside the list calls writeJob
    // directly.
    void addJob(const std::string& name, const SampleJob& job, const std::string& folder = "Work") {
        writeJob(dataFolder(), name, job);
        writeBytes(dataFolder() + "joblist3.dat",
                   bytesOf(dataFolder() + "joblist3.dat") + listRecord(job.number, dataFolder() + name, folder));
    }
};

// Both checks leave the modal result at mrNone, which keeps the window open and lets one handler
// try two wrong inputs. The first has a file name but a bad mark, the second the reverse, so each
// message has a single cause.
TEST_F(JobDetailsExportTest, ChecksTheDecimalChoiceThenTheFileName) {
    host->onModal("TForm39", [](forms::TForm&) {
        Form39->ComboBox1->setText("(;) Semicolon");
        Form39->Edit1->setText("x.csv");
        Form39->Button1Click(nullptr);
        EXPECT_EQ(Form39->ModalResult(), forms::mrNone);
        Form39->ComboBox1->setText("(.) Decimal Point");
        Form39->Edit1->setText("");
        Form39->Button1Click(nullptr);
        EXPECT_EQ(Form39->ModalResult(), forms::mrNone);
        // Neither press closed the window, so the handler has to end the modal run itself.
        Form39->setModalResult(forms::mrCancel);
    });
    Form1->ExportjobdetailsClick(nullptr);
    EXPECT_EQ(newBoxTexts(),
              (std::vector<std::string>{"Invalid Input, please select a Decimal Separator from the drop down list",
                                        "Invalid Input for Filename"}));
    EXPECT_FALSE(rtl::FileExists("x.csv"));
}

TEST_F(JobDetailsExportTest, TheSaveDialogStartsFromTheNameAndKeepsItWhenCancelled) {
    Form39->Edit1->setText("/tmp/old.csv");
    // The two queued replies are used in order: a path, then the empty string that stands for a
    // cancelled dialog.
    host->answerFile(csvPath());
    host->answerFile("");
    Form39->Button4Click(nullptr);
    EXPECT_EQ(Form39->Edit1->Text(), csvPath());
    Form39->Button4Click(nullptr);
    EXPECT_EQ(Form39->Edit1->Text(), csvPath());
    ASSERT_EQ(host->fileRequests().size(), 2u);
    const forms::FileDialogRequest& first = host->fileRequests()[0];
    EXPECT_TRUE(first.save);
    EXPECT_EQ(first.title, "Export CSV Filename");
    EXPECT_EQ(first.filter, "Comma Separated Value Files (*.csv)|*.csv");
    EXPECT_EQ(first.fileName, "/tmp/old.csv");
    EXPECT_EQ(host->fileRequests()[1].fileName, csvPath());
}

// The separator changes between two showings of the same window object, so a choice made once at
// creation would fail the second pass.
TEST_F(JobDetailsExportTest, TheDecimalChoiceFollowsTheSystemAtEveryShowing) {
    for (const auto& [separator, choice] :
         std::vector<std::pair<std::string, std::string>>{{",", "(,) Comma"}, {".", "(.) Decimal Point"}}) {
        Form1->SystemDecimalSeparator = separator;
        host->onModal("TForm39", [choice = choice](forms::TForm&) {
            EXPECT_EQ(Form39->ComboBox1->Text(), choice);
            EXPECT_EQ(Form39->Label8->Caption(), "exported.");
            Form39->setModalResult(forms::mrCancel);
        });
        Form1->ExportjobdetailsClick(nullptr);
    }
}

TEST_F(JobDetailsExportTest, ListedJobsOnlyWithNumbersInTheChosenMarkAndTextsMadeSafe) {
    addJob("A.pjf", {.number = "1",
                     .description = "=HYPERLINK(\"http://x\")",
                     .lines = {{11, "The \"Best\" Co"}, {35, "1234.5"}, {99, "17.5"}, {16, "+44 1"}}});
    addJob("B.pjf", {.number = "2"}, "Deleted Quotes and Jobs");
    addJob("C.pjf", {.number = "3", .description = "Tutorial 3 Sample Job"});
    addJob("D.pjf", {.number = "4", .quoteItems = true, .jobItems = false});
    writeJob(dataFolder(), "E.pjf", {.number = "5"});  // not in the list
    for (const auto& [mark, total, rate] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"(,) Comma", "1234,50", "17,5"}, {"(.) Decimal Point", "1234.50", "17.5"}}) {
        // Both passes write the same path, so three lines in the second pass also show that the
        // file was replaced and not appended to.
        exportAs(mark);
        const std::vector<std::string> lines = jobs_test::crLfLines(bytesOf(csvPath()));
        ASSERT_EQ(lines.size(), 3u) << mark;
        EXPECT_EQ(lines[0], jobs::kJobDetailsHeader);
        EXPECT_EQ(lines[1], kEmptyLine);
        const std::string comma = mark == "(,) Comma" ? "," : ".";
        EXPECT_EQ(lines[2],
                  "\"'=HYPERLINK(\"\"http://x\"\")\",\"1\",\"INV1\",\"5 March 2007\",\"Work in Progress\","
                  "\"Not Paid\",\"anna\",\"" +
                      rate +
                      "\",\"Mrs\",\"Ann\",\"Smith\",\"The \"\"Best\"\" Co\","
                      "\"\",\"\",\"\",\"\",\"'+44 1\",\"\",\"80" +
                      comma + "00\",\"0" + comma + "00\",\"0" + comma + "00\",\"20" + comma + "00\",\"100" + comma +
                      "00\",\"17" + comma + "50\",\"" + total + "\"")
            << mark;
        // Of A and D (B deleted, C the tutorial, E unlisted), only A has job items.
        EXPECT_EQ(newBoxTexts().back(),
                  "The Job Details were successfully exported, of the 2 files processed, there were only 1 in the " +
                      dataFolder() +
                      " folder which contained Job information.\n\r\n\rPlease note that jobs in the \"Deleted Quotes "
                      "and Jobs\" folder have not been included.");
    }
    EXPECT_FALSE(Form40->Visible());
}

// Listed files without job items still count as processed, and the CSV file is still written.
TEST_F(JobDetailsExportTest, OnlyQuotesGiveTheTwoFirstLinesAndTheWarning) {
    for (const char* name : {"A.pjf", "B.pjf", "C.pjf"})
        addJob(name, {.number = name, .quoteItems = true, .jobItems = false});
    exportAs("(.) Decimal Point");
    EXPECT_EQ(bytesOf(csvPath()), std::string(jobs::kJobDetailsHeader) + "\r\n" + kEmptyLine + "\r\n");
    EXPECT_EQ(newBoxTexts().back(), "Of the 3 files processed in the " + dataFolder() +
                                        " folder, none of these had any associated Job details included with them. "
                                        "Only the header details have been exported.");
}

}  // namespace
