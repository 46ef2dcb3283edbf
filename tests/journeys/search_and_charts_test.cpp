#include "journey_fixture.h"
#include "journey_parts.h"
#include "saved_jobs.h"

#include "forms/grids.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/job_price.h"
#include "windows/graphic/report12.h"
#include "windows/graphic/report1_p.h"
#include "rtl/numbers.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/main/form64.h"
#include "windows/main/form65.h"
#include "windows/main/form66.h"
#include "windows/main/form67.h"
#include "windows/settings/form4.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// Finding old work and looking at the year's sales: the search window from its tool panel, its
// results sorted, opened and printed; then the top customers' chart from the Statistics window.
namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

using SearchAndChartsTest = JourneyTest;

constexpr int kCompanyColumn = 4, kPriceColumn = 11, kPathColumn = 14;

// The results' cells of one column, from row 1 down.
std::vector<std::string> resultColumn(int column) {
    const forms::TStringGrid& grid = *Form64->StringGrid1;
    std::vector<std::string> cells;
    for (int r = 1; r < grid.RowCount(); ++r) cells.push_back(grid.Cells(column, r));
    return cells;
}

// The chart labels on the page (those moved off it by an earlier chart left out).
bool chartShows(const std::string& text) {
    for (const auto& label : report1_p->ChartLabels)
        if (label->Top() > -1000 && label->Visible() && label->Caption() == text) return true;
    return false;
}

bool windowShowing(const QString& caption) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == caption) return true;
    return false;
}

TEST_F(SearchAndChartsTest, TheSearchFindsACompanysJobsWithTheirPricesAndTheChartShowsItsSales) {
    startProgram();
    auto d = driver("search_and_charts");
    d.run([&](Driver& d) -> Journey {
        co_await jobFromQuote(d, "Corner Bakery", "bakery1.pjf", 0);
        co_await jobFromQuote(d, "Corner Bakery", "bakery2.pjf", 2);
        co_await jobFromQuote(d, "Harbour Florist", "florist.pjf", 1);

        d.click(*Form1->Panel18_b);
        co_await d.shown(*Form64);
        d.step("search window");
        // Nothing found yet: "Open..." has no file to open.
        d.click(*Form64->Button18);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "The file \"\" could not be found");
        d.answer("OK");
        co_await d.until([] { return !Driver::boxShowing(); }, "the box to close");
        d.type(*Form64->ComboBox3, "corner");
        d.click(*Form64->Button4);
        co_await d.until([] { return Form64->StringGrid1->RowCount() == 3; }, "the two results");
        co_await d.until([] { return !Form66->Visible(); }, "the progress window to close");
        d.step("found");
        EXPECT_EQ(resultColumn(kCompanyColumn), (std::vector<std::string>{"Corner Bakery", "Corner Bakery"}));
        long double total = 0;
        for (int r = 1; r < 3; ++r) {
            const std::string path = Form64->StringGrid1->Cells(kPathColumn, r);
            const std::optional<long double> price = jobs::readJobPrice(path);
            EXPECT_TRUE(price.has_value()) << path;
            if (price) {
                EXPECT_EQ(Form64->StringGrid1->Cells(kPriceColumn, r), rtl::MoneyText(*price));
                total += *price;
            }
        }
        EXPECT_EQ(Form64->Label25->Caption(), "2");
        EXPECT_EQ(Form64->Label15->Caption(), rtl::MoneyText(total));

        // "Job Cost" sorts the prices as numbers, ascending first.
        d.click(*Form64->Panel12);
        co_await d.idle();
        d.step("sorted by price");
        const std::vector<std::string> prices = resultColumn(kPriceColumn);
        EXPECT_LT(rtl::StrToFloat(prices[0]), rtl::StrToFloat(prices[1]));

        // The dearer job opened from the results.
        d.clickCell(*Form64->StringGrid1, 2, 1);
        co_await d.idle();
        d.click(*Form64->Button18);
        co_await d.shown(*Form1b);
        d.step("opened from the search");
        // The job window comes up above the search window, which stays open, and takes clicks.
        EXPECT_TRUE(Driver::reachable(*Form1b));
        EXPECT_TRUE(Form64->Visible());
        EXPECT_EQ(Form1b->Edit2->Text(), "Corner Bakery");
        EXPECT_EQ(Form1b->Edit16->Text(), prices[1]);
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);

        // The cheaper one through the grid's pop-up menu.
        d.clickCell(*Form64->StringGrid1, 1, 1);
        co_await d.idle();
        d.popupMenuItem(*Form64->StringGrid1, 1, 1, "Open File...");
        co_await d.shown(*Form1b);
        d.step("opened from the pop-up menu");
        EXPECT_TRUE(Driver::reachable(*Form1b));
        EXPECT_EQ(Form1b->Edit16->Text(), prices[0]);
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);

        // The results printed with the contact names too.
        d.click(*Form64->Button13);
        co_await d.shown(*Form65);
        EXPECT_EQ(Form65->Caption(), "Search Results for Jobs");
        EXPECT_FALSE(Form65->CheckBox6->Checked());
        d.click(*Form65->CheckBox6);
        co_await d.idle();
        EXPECT_TRUE(Form65->CheckBox6->Checked());
        d.step("print options");
        const QString pdf = QString::fromStdString(dataFolder() + "results.pdf");
        d.click(*Form65->Button2);
        co_await d.until(&Driver::printDialogShowing, "the print dialog");
        d.answerPrintDialogToFile(pdf);
        co_await d.hidden(*Form65);
        co_await d.until([&pdf] { return QFileInfo(pdf).size() > 0; }, "the printed results");
        QFile file(pdf);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(5), QByteArray("%PDF-"));

        // Raised until a day of last year: nothing of this year's is found.
        d.click(*Form64->CheckBox1);
        co_await d.until([] { return !Form64->Edit7->Text().empty(); }, "the date range's bound");
        EXPECT_TRUE(Driver::widget(*Form64->ComboBox9)->isEnabled());
        const std::string thisYear = Form64->ComboBox9->Text();
        const QString lastYear = QString::number(std::stoi(thisYear) - 1);
        d.chooseFromList(Driver::widget(*Form64->ComboBox9), lastYear);
        co_await d.until([&lastYear] { return Form64->ComboBox9->Text() == lastYear.toStdString(); }, "the year");
        d.click(*Form64->Button4);
        co_await d.until([] { return Form64->Label25->Caption() == "0"; }, "a search that finds nothing");
        d.step("nothing raised last year");
        EXPECT_EQ(Form64->StringGrid1->RowCount(), 2);
        EXPECT_EQ(Form64->StringGrid1->Cells(kCompanyColumn, 1), "");
        EXPECT_EQ(Form64->Label15->Caption(), "0.00");

        // The print options from the top button, the printer not chosen: nothing printed, and the
        // options close all the same.
        d.click(*Form64->Button1);
        co_await d.shown(*Form65);
        d.click(*Form65->Button2);
        co_await d.until(&Driver::printDialogShowing, "the print dialog");
        d.answer("Cancel");
        co_await d.hidden(*Form65);
        EXPECT_TRUE(Form64->Visible());

        d.click(*Form64->Button14);
        co_await d.hidden(*Form64);

        // A year typed wrongly is refused after the window closes.
        d.click(*Form1->Panel19_b);
        co_await d.shown(*Form67);
        d.click(*Form67->RadioButton2);
        co_await d.idle();
        EXPECT_FALSE(Driver::widget(*Form67->ComboBox1)->isEnabled());
        d.click(*Form67->RadioButton1);
        co_await d.idle();
        EXPECT_TRUE(Driver::widget(*Form67->ComboBox1)->isEnabled());
        d.type(*Form67->ComboBox1, "20x6");
        d.click(*Form67->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Invalid Input for Year");
        d.answer("OK");
        co_await d.hidden(*Form67);
        co_await d.until([] { return !Driver::boxShowing(); }, "the box to close");

        // The top customers of all time.
        d.click(*Form1->Panel19_b);
        co_await d.shown(*Form67);
        d.click(*Form67->RadioButton3);
        co_await d.idle();
        d.chooseFromList(Driver::widget(*Form67->ComboBox1), "All Time");
        co_await d.idle();
        d.step("statistics");
        d.click(*Form67->Button1);
        co_await d.shown(*report1_p);
        d.step("chart");
        EXPECT_EQ(report1_p->Caption().rfind("Top 10 Companies by Sales (All Time)", 0), 0u) << report1_p->Caption();
        const std::string currency = Form4->Edit141->Text();
        EXPECT_TRUE(chartShows("Corner Bakery"));
        EXPECT_TRUE(chartShows("Harbour Florist"));
        EXPECT_TRUE(chartShows(currency + rtl::MoneyText(total)));
        EXPECT_FALSE(windowShowing("Loading Report"));
        d.click(*report1_p->Button21);
        co_await d.hidden(*report1_p);
        EXPECT_FALSE(windowShowing("Loading Report"));

        // This year's months from the menu: every sale was made this month, and the companies of
        // the chart before are gone from the page.
        long double allSales = 0;
        for (const char* name : {"bakery1.pjf", "bakery2.pjf", "florist.pjf"}) {
            const std::optional<long double> price = jobs::readJobPrice(dataFolder() + name);
            EXPECT_TRUE(price.has_value()) << name;
            allSales += price.value_or(0);
        }
        d.menu(*Form1, {"Statistics", "Sales per Month", QString::fromStdString(Form1->Year11->Caption())});
        co_await d.shown(*report1_p);
        d.step("monthly chart");
        EXPECT_EQ(report1_p->Caption().rfind("Total Monthly Sales for ", 0), 0u) << report1_p->Caption();
        EXPECT_TRUE(chartShows(currency + rtl::MoneyText(allSales)));
        EXPECT_FALSE(chartShows("Corner Bakery"));
        d.closeWindow(*report1_p);
        co_await d.hidden(*report1_p);
        EXPECT_FALSE(windowShowing("Loading Report"));

        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
