#include "journey_fixture.h"
#include "journey_parts.h"
#include "saved_jobs.h"

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "rtl/text_file.h"
#include "windows/main/form1.h"
#include "windows/main/form6.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The jobs in progress, as a shop lives with them: two jobs saved from their quotes, the list opened
// from the tool bar, sorted, one job set to done and the list printed into a PDF; then the other
// one set to done from the Jobs menu and kept when the window is closed by its close button (the
// disregard question closed unanswered first brings the window back).
namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

using WorkInProgressTest = JourneyTest;

// The row of the work-in-progress grid whose company column holds the company; -1 when none does.
int wipRowOf(const std::string& company) { return gridRowHolding(*Form6->StringGrid1, jobs::kWipCompany, company); }

// The companies of the records of joblist.dat, in the list's order.
std::vector<std::string> wipCompanies(const std::string& dataFolder) {
    const std::vector<std::string> lines = rtl::readAllLines(dataFolder + "joblist.dat");
    std::vector<std::string> companies;
    for (std::size_t i = 0; i + 5 < lines.size(); i += 8)
        if (!lines[i].empty()) companies.push_back(lines[i + 5]);
    return companies;
}

// The status column of the job list grid in the company's row.
std::string listStatus(const std::string& company) {
    constexpr int kStatusColumn = 8;
    const int row = gridRowHolding(company);
    return row > 0 ? Form1->StringGrid1->Cells(kStatusColumn, row) : std::string();
}

// The "Job Status" line of a job file.
std::string jobStatus(const std::string& path) {
    const std::vector<std::string> lines = rtl::readAllLines(path);
    return lines.size() > 7 ? lines[7] : std::string();
}

TEST_F(WorkInProgressTest, AJobSetToDoneLeavesTheListAndIsDoneInTheJobListAndItsFile) {
    startProgram();
    auto d = driver("work_in_progress");
    d.run([&](Driver& d) -> Journey {
        co_await jobFromQuote(d, "Corner Bakery", "corner.pjf");
        co_await jobFromQuote(d, "Harbour Florist", "harbour.pjf");
        EXPECT_EQ(wipCompanies(dataFolder()), (std::vector<std::string>{"Corner Bakery", "Harbour Florist"}));

        d.click(*Form1->Panel13_b);
        co_await d.shown(*Form6);
        d.step("work in progress");
        EXPECT_EQ(Form6->StringGrid1->RowCount(), 3);
        EXPECT_GT(wipRowOf("Corner Bakery"), 0);
        EXPECT_GT(wipRowOf("Harbour Florist"), 0);
        EXPECT_TRUE(Form6->Button4->Enabled());

        // "Company" twice: ascending, then descending, whatever the first click did.
        d.click(*Form6->Panel6);
        co_await d.idle();
        const int first = wipRowOf("Corner Bakery");
        d.click(*Form6->Panel6);
        co_await d.idle();
        d.step("sorted by company");
        EXPECT_NE(wipRowOf("Corner Bakery"), first);

        const std::string doneFile = Form6->StringGrid1->Cells(jobs::kWipFileName, wipRowOf("Harbour Florist"));
        const std::string keptFile = Form6->StringGrid1->Cells(jobs::kWipFileName, wipRowOf("Corner Bakery"));
        d.clickCell(*Form6->StringGrid1, wipRowOf("Harbour Florist"), 1);
        co_await d.idle();
        d.click(*Form6->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Do you want to change \"2 \" to done?");
        d.answer("Yes");
        co_await d.until([] { return Form6->StringGrid1->RowCount() == 2; }, "the done job to leave the list");
        d.step("set to done");
        EXPECT_EQ(wipRowOf("Harbour Florist"), -1);
        EXPECT_EQ(wipRowOf("Corner Bakery"), 1);

        const QString pdf = QString::fromStdString(dataFolder() + "wip.pdf");
        d.click(*Form6->Button2);
        co_await d.until(&Driver::printDialogShowing, "the print dialog");
        d.step("print dialog");
        d.answerPrintDialogToFile(pdf);
        co_await d.until([] { return !Driver::printDialogShowing(); }, "the print dialog to close");
        co_await d.until([&pdf] { return QFile::exists(pdf) && QFileInfo(pdf).size() > 0; }, "the printed list");
        QFile file(pdf);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(5), QByteArray("%PDF-"));

        d.click(*Form6->Button4);
        co_await d.hidden(*Form6);
        co_await d.until([] { return gridRowHolding("Done") > 0; }, "the job list to show Done");
        d.step("done in the job list");
        EXPECT_EQ(listStatus("Harbour Florist"), "Done");
        EXPECT_NE(listStatus("Corner Bakery"), "Done");
        EXPECT_EQ(wipCompanies(dataFolder()), (std::vector<std::string>{"Corner Bakery"}));
        EXPECT_EQ(jobStatus(doneFile), "Done");
        EXPECT_EQ(jobStatus(keptFile), "Work in Progress");

        // The last job, from the Jobs menu; the window closed by its close button keeps the change
        // when the question whether to disregard it is answered No.
        d.menu(*Form1, {"Jobs", "Work In Progress..."});
        co_await d.shown(*Form6);
        EXPECT_EQ(Form6->StringGrid1->RowCount(), 2);
        d.clickCell(*Form6->StringGrid1, 1, 1);
        co_await d.idle();
        d.click(*Form6->Button1);
        co_await d.box();
        d.answer("Yes");
        co_await d.until([] { return Form6->StringGrid1->RowCount() == 1; }, "the list to empty");
        co_await d.until([] { return onScreen(*Form6->Label3); }, "the empty list's notice");
        d.step("no jobs in progress");
        EXPECT_FALSE(onScreen(*Form6->StringGrid1));
        EXPECT_FALSE(Driver::widget(*Form6->Button1)->isEnabled());
        EXPECT_FALSE(Driver::widget(*Form6->Button2)->isEnabled());
        // The question closed by its own close button answers neither: the window comes back as
        // it was, nothing written.
        d.closeWindow(*Form6);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Disregard changes to jobs Work in Progress?");
        d.closeBox();
        co_await d.idle();
        co_await d.shown(*Form6);
        d.step("the window back after the question was closed");
        EXPECT_EQ(Form6->StringGrid1->RowCount(), 1);
        EXPECT_EQ(wipCompanies(dataFolder()), (std::vector<std::string>{"Corner Bakery"}));
        EXPECT_EQ(jobStatus(keptFile), "Work in Progress");
        d.closeWindow(*Form6);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Disregard changes to jobs Work in Progress?");
        d.answer("No");
        co_await d.hidden(*Form6);
        co_await d.until([this] { return wipCompanies(dataFolder()).empty(); }, "the list written without the job");
        EXPECT_EQ(jobStatus(keptFile), "Done");
        co_await d.until([] { return listStatus("Corner Bakery") == "Done"; }, "the job list to show the job done");
        EXPECT_EQ(listStatus("Harbour Florist"), "Done");

        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
