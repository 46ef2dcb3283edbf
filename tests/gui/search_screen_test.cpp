/*
 * Runs one search from start to finish against files made for the test. Three job files and the
 * list naming them go into the data folder before the program starts. A timer armed ahead of the
 * menu handler then works the window while the handler is still waiting, and the checks read the
 * grid and total that remain after it has closed.
 */
#include "program_fixture.h"

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "gui/widget_peer.h"
#include "rtl/text_file.h"
#include "windows/main/form1.h"
#include "windows/main/form64.h"
#include "windows/main/form66.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace gui_testing {
namespace {

using SearchScreenTest = ProgramTest;

// Three jobs in two folders, each with its price in line 7 of its file.
void writeJobs(const std::string& data) {
    struct Job {
        const char *no, *company, *status, *folder, *price;
    } const jobs[] = {{"101", "ACME Print", "Yes", "", "120.00"},
                      {"102", "Harbour Cafe", "No", "||Archive", "45.5"},
                      {"103", "Westside Books", "Invoiced", "", "980"}};
    std::string list;
    for (const Job& j : jobs) {
        const std::string file = data + j.no + ".pjf";
        // Ten lines make one list record, and the last joins the job's file path to the folder
        // suffix, so job 102 ends in 102.pjf||Archive.
        list += std::string(j.no) + "\r\n05/03/24||5.00pm Tue 12/03/2024\r\nanna\r\nINV" + j.no + "\r\n" + j.company +
                "\r\nAnn Smith\r\nFlyers A5\r\nJob\r\n" + j.status + "\r\n" + file + j.folder + "\r\n";
        rtl::writeWholeFile(file, std::string("Flyers A5\r\n") + j.no +
                                      "\r\nINV\r\n5 March 2024\r\nanna\r\nNot Paid\r\n" + j.price +
                                      "\r\nWork in Progress\r\n\r\n");
    }
    rtl::writeWholeFile(data + "joblist3.dat", list);
}

TEST_F(SearchScreenTest, TheSearchWindowWithResultsIsTakenAsAScreenshot) {
    writeJobs(dataFolder());
    start();
    bool photo = false;
    // Armed before the handler, which must not return until the window is shut; the by-reference
    // captures rely on that.
    QTimer::singleShot(200, [&] {
        QTest::mouseClick(gui::widgetOf(*Form64->Button4), Qt::LeftButton);
        QApplication::processEvents();
        photo = photograph(*Form64, "search_results.png");
        QTest::mouseClick(gui::widgetOf(*Form64->Button14), Qt::LeftButton);
    });
    Form1->SearchQuotesJobs2Click(nullptr);
    EXPECT_TRUE(photo);
    EXPECT_FALSE(Form64->Visible());
    EXPECT_FALSE(Form66->Visible());
    EXPECT_EQ(Form64->StringGrid1->RowCount(), 4);
    // 120.00 + 45.5 + 980 = 1145.50, so the archived job counts too.
    EXPECT_EQ(Form64->Label15->Caption(), "1145.50");
}

}  // namespace
}  // namespace gui_testing
