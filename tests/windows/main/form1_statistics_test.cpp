/*
 * Charts sales from job lists written for each test and checks the captions and pixel positions of
 * the labels on the preview page. setSales writes the records with their job files and makes the
 * main window read them; expectPreview queues a handler that copies the page while it is shown;
 * then statsyear, a menu item or the Statistics window draws the chart. Sales have to be set and
 * the preview queued before the chart is asked for. Where a chart has nothing to show, a message
 * box comes instead and no preview is queued.
 */
#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/jobs_fixture.h"
#include "jobs/sales_statistics.h"
#include "windows/graphic/report12.h"
#include "windows/graphic/report1_p.h"
#include "windows/main/form1.h"
#include "windows/main/form67.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A record of joblist3.dat with its job file: the price is line 7 of the file; no file is written
// for a price of "missing".
struct Sale {
    std::string date, company, price, folder = "Current Quotes and Jobs", kind = "Job";
};

// What the preview showed when it came up: its caption and the texts of the chart labels on the
// page, each with its page position.
struct Shown {
    std::string caption;
    // Keyed by caption, so of two labels with the same text the later one stays. The map isn't
    // cleared between previews of one test.
    std::map<std::string, std::pair<int, int>> labels;
    int count = 0;
};

class StatisticsTest : public jobs_test::JobsTest {
protected:
    // The expected texts lean on these settings: "$" leads the money texts, "GST" ends up in " -
    // Inc GST", and dates read as day, month, two-digit year.
    StatisticsTest() {
        Form4->ComboBox30->setText("Day Month Year");
        Form4->Edit141->setText("$");
        Form4->Edit8->setText("GST");
        Form4->RadioButton1->setChecked(true);
        Form1->WelcomeShown = true;
        host->setAutoOk(true);
    }

    // Numbers the jobs from 100 on each call, so the first sale is 100.pjf and a later call writes
    // over the files of an earlier one. A price of "missing" deletes nothing: a file already there
    // under that number stays.
    void setSales(const std::vector<Sale>& sales) {
        std::string list;
        for (std::size_t i = 0; i < sales.size(); ++i) {
            const Sale& s = sales[i];
            const std::string no = std::to_string(100 + i), file = no + ".pjf";
            list += joined({no, s.date + "||", "admin", "", s.company, "Ann", "Desc", s.kind, "No",
                            dataFolder() + file + "||" + s.folder});
            if (s.price != "missing")
                writeBytes(dataFolder() + file, joined({"1", "2", "3", "4", "5", "6", s.price, "Done", "9"}));
        }
        writeBytes(dataFolder() + "joblist3.dat", list);
        Form1->joblistread3();
    }

    // The next showing of the preview is recorded and closed with OK.
    void expectPreview() {
        host->onModal("report1_p", [this](forms::TForm& f) {
            shown_.caption = f.Caption();
            // Labels of earlier charts stay in the list but are parked at top -3000; the limit
            // leaves them out.
            for (const auto& l : report1_p->ChartLabels)
                if (l->Top() > -1000) shown_.labels[l->Caption()] = {l->Left(), l->Top()};
            ++shown_.count;
            f.setModalResult(forms::mrOk);
        });
    }
    // Reading doesn't use the texts up: one test reads after each of six refusals and still counts
    // six at the end.
    Lines boxes() const { return newBoxTexts(); }

    Shown shown_;
};

std::string warning(const std::string& path) { return jobs::unreadableSaleText(path); }

TEST_F(StatisticsTest, MonthlyChartSumsEveryRecordIntoTheMonthOfItsDateRaised) {
    // December gets 100.00 + 25.50 = 125.50. The quote in the deleted folder counts for January,
    // while the two 999.00 sales fall one day before and one day after 2014.
    setSales({{"15/12/14", "ACME", "100.00"},  // the first record of the list
              {"01/01/14", "Bold Print", "50.00", "Deleted Quotes and Jobs", "Quote"},
              {"20/12/14", "ACME", "25.50"},
              {"31/12/13", "ACME", "999.00"},
              {"01/01/15", "ACME", "999.00"}});
    expectPreview();
    Form1->statsyear(2014, TForm1::kSalesPerMonth);

    EXPECT_EQ(shown_.count, 1);
    EXPECT_EQ(shown_.caption, "Total Monthly Sales for 2014 - Inc GST");
    // Jan is bar 0 (value at 400 + 50), Dec bar 11 (odd: 400 + 70); names at 430.
    EXPECT_EQ(shown_.labels.at("$50.00"), std::make_pair(60, 450));
    // Bars stand 58 apart from 60, so December is at 60 + 638 = 698.
    EXPECT_EQ(shown_.labels.at("$125.50"), std::make_pair(60 + 58 * 11, 470));
    EXPECT_EQ(shown_.labels.at("Dec"), std::make_pair(60 + 58 * 11, 430));
    EXPECT_EQ(shown_.labels.count("$999.00"), 0u);
    EXPECT_EQ(report12->ProgressBar1->Position(), 100);
    EXPECT_EQ(report12->FormStyle(), forms::TFormStyle::fsStayOnTop);
    EXPECT_FALSE(report12->Visible());
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(StatisticsTest, UnreadableJobFilesAreReportedOnceAndAddNothing) {
    // A file that is there but holds no number as its price gets the same warning as a missing
    // one. Nothing is added up, so the no sales message follows the three warnings.
    setSales({{"10/03/14", "ACME", "missing"}, {"11/03/14", "ACME", "n/a"}, {"12/04/14", "ACME", "missing"}});
    Form1->statsyear(2014, TForm1::kSalesPerMonth);
    EXPECT_EQ(boxes(), (Lines{warning(dataFolder() + "100.pjf"), warning(dataFolder() + "101.pjf"),
                              warning(dataFolder() + "102.pjf"), "There are no sales for 2014"}));
    EXPECT_TRUE(host->allAnswersUsed());  // no preview

    // One unreadable file doesn't stop the chart: the 20.00 of the other sale is still drawn.
    setSales({{"10/03/14", "ACME", "missing"}, {"11/03/14", "ACME", "20.00"}});
    expectPreview();
    Form1->statsyear(2014, TForm1::kSalesPerMonth);
    EXPECT_EQ(shown_.labels.count("$20.00"), 1u);
}

TEST_F(StatisticsTest, TitlesCarryTheTaxSuffixOnlyWhenTaxApplies) {
    struct Case {
        bool notApplicable;
        std::string shortName, suffix;
    };
    // The suffix needs both a tax that applies and a short name for it; either one lacking gives
    // an empty text.
    for (const Case& c : {Case{false, "GST", " - Inc GST"}, Case{false, "", ""}, Case{true, "GST", ""}}) {
        EXPECT_EQ(jobs::chartTaxSuffix(c.notApplicable, c.shortName), c.suffix);
    }
    setSales({{"05/05/14", "ACME", "10.00"}});
    Form4->RadioButton3->setChecked(true);
    expectPreview();
    Form1->statsyear(0, TForm1::kTopTenAllTime);
    EXPECT_EQ(shown_.caption, "Top 10 Companies by Sales (All Time)");
}

TEST_F(StatisticsTest, YearlyChartShowsTheYearsBackToTheFirstNewestFirst) {
    // Counts from 2008 to the given year, at most ten: 2015 - 2008 + 1 = 8, 2017 gives 10, and
    // 2024 would give 17 but stays at 10.
    EXPECT_EQ(jobs::yearsShown(2015), 8);
    EXPECT_EQ(jobs::yearsShown(2017), 10);
    EXPECT_EQ(jobs::yearsShown(2024), 10);

    // A record of 1 January 00:00 belongs to that year.
    setSales({{"01/01/15", "ACME", "40.00"}, {"31/12/14", "ACME", "30.00"}, {"07/07/08", "ACME", "20.00"}});
    expectPreview();
    Form1->statsyear(2015, TForm1::kSalesPerYear);
    EXPECT_EQ(shown_.caption, "Total Sales per Year - Inc GST");
    EXPECT_EQ(shown_.labels.at("2015"), std::make_pair(60, 430));
    EXPECT_EQ(shown_.labels.at("2008"), std::make_pair(60 + 58 * 7, 430));
    EXPECT_EQ(shown_.labels.count("2007"), 0u);
    EXPECT_EQ(shown_.labels.at("$40.00"), std::make_pair(60, 450));
    EXPECT_EQ(shown_.labels.at("$30.00"), std::make_pair(60 + 58, 470));
    EXPECT_EQ(shown_.labels.at("$20.00"), std::make_pair(60 + 58 * 7, 470));
}

TEST_F(StatisticsTest, TopTenGroupsTrimmedCompaniesAndRanksByAmount) {
    // Eleven customers; "AAA" comes first in the alphabet but sells least and is left out.
    std::vector<Sale> sales = {{"01/02/14", "ACME", "10000000.00"},
                               {"01/02/14", "ACME ", "0.00"},
                               {"01/02/14", "Bold", "9000000.00"},
                               {"01/02/14", "AAA", "1.00"},
                               {"01/02/14", "Idle", "0.00"}};
    // C0 to C7 sell 100.00 to 107.00. With ACME and Bold they fill the ten places, which leaves
    // AAA at 1.00 in eleventh. "ACME " merges into ACME, and Old falls out by its 2013 date.
    for (int i = 0; i < 8; ++i) sales.push_back({"01/03/14", "C" + std::to_string(i), std::to_string(100 + i) + ".00"});
    sales.push_back({"01/03/13", "Old", "5000.00"});
    setSales(sales);
    expectPreview();
    Form1->statsyear(2014, TForm1::kTopTenOfYear);

    EXPECT_EQ(shown_.caption, "Top 10 Companies by Sales for 2014 - Inc GST");
    // The legend at (780, 60 + 30 k), in rank order; its text 35 right and 3 down of the box.
    EXPECT_EQ(shown_.labels.at("ACME"), std::make_pair(815, 63));
    EXPECT_EQ(shown_.labels.at("Bold"), std::make_pair(815, 93));
    EXPECT_EQ(shown_.labels.at("C7"), std::make_pair(815, 123));
    EXPECT_EQ(shown_.labels.at("C0"), std::make_pair(815, 60 + 30 * 9 + 3));
    for (const char* absent : {"AAA", "Idle", "Old", "ACME "}) EXPECT_EQ(shown_.labels.count(absent), 0u) << absent;
    // Mode 1 value texts at 400 + 30 for even bars and 400 + 50 for odd ones, as money texts with
    // every digit: ten million is no exponent form.
    EXPECT_EQ(shown_.labels.at("$10000000.00"), std::make_pair(60, 430));
    EXPECT_EQ(shown_.labels.at("$9000000.00"), std::make_pair(118, 450));
}

// A month whose jobs add up past ten million shows its total to the cent, under its bar and on
// the axis, whose top step is then 25 million.
TEST_F(StatisticsTest, TotalsOfTenMillionAndMoreShowEveryDigit) {
    setSales({{"01/05/14", "ACME", "9000000.00"}, {"02/05/14", "Bold", "3345678.00"}, {"03/05/14", "Cole", "0.91"}});
    expectPreview();
    Form1->statsyear(2014, TForm1::kSalesPerMonth);
    EXPECT_EQ(shown_.labels.count("$12345678.91"), 1u);
    for (const char* step : {"$0", "$5000000", "$20000000", "$25000000"})
        EXPECT_EQ(shown_.labels.count(step), 1u) << step;
    for (const auto& [text, place] : shown_.labels) EXPECT_EQ(text.find("E+"), std::string::npos) << text;
}

TEST(TopTenCompanies, KeepsTenCompaniesWithSalesEqualAmountsInListOrder) {
    // Out go the nameless entry despite its 9, the 0.004 that is less than a cent, the -3 and the
    // 0. Baker leads with 7, the nine Z entries at 6 fill places two to ten, and Able and Cole at
    // 5 no longer fit.
    std::vector<jobs::CompanySales> sales = {{"Able", 5},      {"Baker", 7},  {"Cole", 5}, {"", 9},
                                             {"Dust", 0.004L}, {"Eagle", -3}, {"Fry", 0}};
    for (int i = 0; i < 9; ++i) sales.push_back({"Z" + std::to_string(i), 6});
    const std::vector<jobs::CompanySales> top = jobs::topTenCompanies(sales);
    Lines names;
    for (const jobs::CompanySales& c : top) names.push_back(c.company);
    EXPECT_EQ(names, (Lines{"Baker", "Z0", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "Z7", "Z8"}));
    // Cuts the list back to its first seven entries. Three of them qualify, and the result is that
    // short rather than filled up to ten; Able stays before Cole at the same 5.
    sales.resize(7);
    names.clear();
    for (const jobs::CompanySales& c : jobs::topTenCompanies(sales)) names.push_back(c.company);
    EXPECT_EQ(names, (Lines{"Baker", "Able", "Cole"}));
}

TEST_F(StatisticsTest, ChartsWithoutSalesSaySoAndShowNoPreview) {
    // A sale of 0.00 counts as no sale. The message names the year for the top ten of a year, but
    // the yearly chart speaks of a period although it is given 2014.
    setSales({{"01/02/14", "ACME", "0.00"}});
    Form1->statsyear(0, TForm1::kTopTenAllTime);
    Form1->statsyear(2014, TForm1::kTopTenOfYear);
    Form1->statsyear(2014, TForm1::kSalesPerYear);
    EXPECT_EQ(boxes(), (Lines{"There are no sales for this period", "There are no sales for 2014",
                              "There are no sales for this period"}));
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(StatisticsTest, SixthItemOfEachSubmenuIsTheCurrentYearMinusFive) {
    // Year61 belongs to the monthly submenu and Year62 to the top ten one. The tests run with 2024
    // as the current year, so both ask for 2024 - 5 = 2019.
    Form1->Year61->Click();
    Form1->Year62->Click();
    EXPECT_EQ(boxes(), (Lines{"There are no sales for 2019", "There are no sales for 2019"}));

    setSales({{"03/03/24", "ACME", "5.00"}});
    expectPreview();
    Form1->SalesperYear1->Click();
    EXPECT_EQ(shown_.labels.count("2024"), 1u);
    expectPreview();
    Form1->AllTime1->Click();
    EXPECT_EQ(shown_.caption, "Top 10 Companies by Sales (All Time) - Inc GST");
}

TEST_F(StatisticsTest, SecondChartMakesNewElementsAndMovesTheFirstOffThePage) {
    setSales({{"03/03/14", "ACME", "5.00"}});
    expectPreview();
    Form1->statsyear(2014, TForm1::kSalesPerMonth);
    const std::size_t labels = report1_p->ChartLabels.size(), shapes = report1_p->PreviewLines.size();
    EXPECT_EQ(report1_p->ChartLabels.front()->Name(), "LabelX1");
    EXPECT_EQ(report1_p->PreviewLines.front()->Name(), "ShapeX1");

    expectPreview();
    Form1->statsyear(2014, TForm1::kSalesPerMonth);
    // Drawing again adds elements instead of reusing the first set, so both lists double and the
    // name numbers run on. The assertion also guards the indexing below.
    ASSERT_EQ(report1_p->ChartLabels.size(), 2 * labels);
    ASSERT_EQ(report1_p->PreviewLines.size(), 2 * shapes);
    EXPECT_EQ(report1_p->ChartLabels[labels]->Name(), "LabelX" + std::to_string(labels + 1));
    for (std::size_t i = 0; i < labels; ++i) EXPECT_EQ(report1_p->ChartLabels[i]->Top(), -3000);
    for (std::size_t i = 0; i < shapes; ++i) EXPECT_EQ(report1_p->PreviewLines[i]->Top(), -3000);
    EXPECT_EQ(shown_.labels.at(report1_p->ChartLabels.back()->Caption()).second, 30);  // the title
    // Closed, the page keeps nothing: every element is parked.
    EXPECT_EQ(report1_p->ChartLabels.back()->Top(), -3000);
    EXPECT_EQ(report1_p->PreviewLines.back()->Top(), -3000);
    // A chart fits one page: one marker at its foot; the other markers wait off the page.
    EXPECT_EQ(report1_p->dashed0->Top(), 1180);
    EXPECT_EQ(report1_p->dashed0->Left(), 0);
    EXPECT_EQ(report1_p->dashed1->Left(), 3000);
}

// The Statistics window ---------------------------------------------------------------------------

TEST_F(StatisticsTest, StatisticsWindowOffersTheYearsByChartKind) {
    // These checks run inside the handler, while the window is open. The third choice puts "All
    // Time" ahead of the years and keeps 2024 selected.
    host->onModal("Form67", [](forms::TForm&) {
        const forms::TStringList& items = Form67->ComboBox1->Items();
        EXPECT_EQ(items.Count(), 2024 - 2008 + 1);
        EXPECT_EQ(items[0], "2008");
        EXPECT_EQ(Form67->ComboBox1->Text(), "2024");
        Form67->RadioButton2->userCheck();
        EXPECT_FALSE(Form67->ComboBox1->Enabled());
        EXPECT_FALSE(Form67->Label1->Enabled());
        Form67->RadioButton3->userCheck();
        EXPECT_TRUE(Form67->ComboBox1->Enabled());
        EXPECT_EQ(Form67->ComboBox1->Items()[0], "All Time");
        EXPECT_EQ(Form67->ComboBox1->Items()[1], "2008");
        EXPECT_EQ(Form67->ComboBox1->Text(), "2024");
        Form67->ComboBox1->setText("All Time");
        Form67->Button1->Click();
    });
    setSales({{"03/03/14", "ACME", "5.00"}});
    // Two modal windows follow from one click, the Statistics window and then the preview, so both
    // handlers have to be queued by now.
    expectPreview();
    Form1->Panel19_b->Click();
    EXPECT_EQ(shown_.caption, "Top 10 Companies by Sales (All Time) - Inc GST");
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(StatisticsTest, StatisticsWindowRefusesAYearOutsideTheStatistics) {
    setSales({{"03/03/14", "ACME", "5.00"}});
    Form67->RadioButton1->setChecked(true);
    // 2007 and 2025 lie just outside 2008 to 2024. "2014.0" and "$7DE", which is 2014 in
    // hexadecimal, are refused too: the year has to be plain digits, though spaces around it are
    // allowed.
    for (const char* year : {"2007", "2025", "abc", "", "2014.0", "$7DE"}) {
        Form67->ComboBox1->setText(year);
        Form67->OKroutine();
        EXPECT_EQ(boxes().back(), "Invalid Input for Year") << year;
    }
    EXPECT_EQ(boxes().size(), 6u);
    expectPreview();
    Form67->ComboBox1->setText(" 2014 ");
    Form67->OKroutine();
    EXPECT_EQ(shown_.caption, "Total Monthly Sales for 2014 - Inc GST");
}

}  // namespace
