/*
 * Checks the job search window, Form64: which jobs a search lists, the totals under them, the date
 * bounds, sorting and opening a found job. writeList() creates joblist3.dat and the job files and
 * then runs FormShow, which clears the criteria, so a test sets its criteria after that call and
 * before search(). Results are read back from the grid and the total labels. The virtual clock is
 * set to a known day, because the proposed dates and the list of years depend on it. Some tests
 * also use state of the main window, such as its sort flags and the modified mark of the open job
 * sheet.
 */
#include "windows/main/form64.h"

#include "forms/com_controls.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "forms/tree_view.h"
#include "jobs/exchange_fixture.h"
#include "jobs/job_search.h"
#include "jobs/sample_company.h"
#include "rtl/clock.h"
#include "rtl/date_time.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/main/form66.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using jobs_test::SampleJob;
using Lines = std::vector<std::string>;

// One record of joblist3.dat with every field the search reads.
struct Rec {
    // The order of the fields suits the initializers in the tests and is not the order in the
    // file; writeList puts them in place. Dates raised are day, month and two-digit year.
    std::string number{};
    std::string company = "Co";
    std::string kind = "Job";
    std::string status = "Yes";
    std::string folder{};
    std::string raised = "05/03/12";
    std::string finish{};
    std::string price = "10";
    std::string initBy = "anna";
    std::string name = "Ann";
    std::string description = "Flyers";
};

class SearchWindowTest : public jobs_test::ExchangeTest {
protected:
    SearchWindowTest() { setToday(2024, 1, 10); }

    static void setToday(int year, int month, int day) {
        // Subtracting 25569 turns the day count of EncodeDate into days since 1 January 1970,
        // which are then scaled to milliseconds. For 10 January 2024 that is 45301 - 25569 = 19732
        // days. Twelve hours are added so that the clock stands at noon, well away from either
        // change of date.
        const double days = rtl::EncodeDate(year, month, day) - 25569.0;
        dynamic_cast<rtl::VirtualClock&>(rtl::clock()).set(std::llround(days * 86400000.0) + 12 * 3600000);
    }
    // Writes the list and, unless noFile, each record's job file with its price in line 7.
    void writeList(const std::vector<Rec>& recs, const std::vector<std::string>& noFile = {}) {
        std::string list;
        for (const Rec& r : recs) {
            const std::string file = r.number + ".pjf";
            // A record is ten lines. The two bars between the dates are written even without a
            // finish date, but those before the folder are written with a folder alone.
            list += r.number + "\r\n" + r.raised + "||" + r.finish + "\r\n" + r.initBy + "\r\nINV" + r.number + "\r\n" +
                    r.company + "\r\n" + r.name + "\r\n" + r.description + "\r\n" + r.kind + "\r\n" + r.status +
                    "\r\n" + dataFolder() + file + (r.folder.empty() ? "" : "||" + r.folder) + "\r\n";
            // A number in noFile still gets its record in the list, which gives the search an
            // entry whose job file cannot be read.
            if (std::find(noFile.begin(), noFile.end(), r.number) == noFile.end())
                writeJob(dataFolder(), file, SampleJob{.number = r.number, .lines = {{7, r.price}}});
        }
        writeBytes(dataFolder() + "joblist3.dat", list);
        // Run last so that the window starts from cleared criteria and results with the new list
        // in place.
        Form64->FormShow(nullptr);
    }
    static void search() { Form64->Button4Click(nullptr); }
    // Row 0 holds the headings and is left out. An empty result still has one blank row, so it
    // comes back as one empty string and not as an empty vector.
    static Lines column(int c) {
        Lines out;
        for (int r = 1; r < Form64->StringGrid1->RowCount(); ++r) out.push_back(Form64->StringGrid1->Cells(c, r));
        return out;
    }
    static Lines numbers() { return column(2); }
    static Lines totals() {
        Lines out;
        // The labels come in pairs of count and amount, for WIP, Done, Invoiced, Paid and finally
        // all jobs. Their numbers do not follow that order, so it is spelled out here.
        for (forms::TLabel* l : {Form64->Label21, Form64->Label20, Form64->Label22, Form64->Label12, Form64->Label23,
                                 Form64->Label16, Form64->Label24, Form64->Label18, Form64->Label25, Form64->Label15})
            out.push_back(l->Caption());
        return out;
    }
};

TEST_F(SearchWindowTest, CriteriaMatchWholeNumbersAndContainedTextsIgnoringCase) {
    // 12 is contained in 112, which separates matching a whole number from matching a part. Job
    // 112 has the kind Both, and is expected under neither Job nor Quote. Job 8 lies in the
    // deleted folder and is still found.
    writeList({{.number = "12", .company = "ACME Print", .folder = "Work"},
               {.number = "112", .company = "Other", .kind = "Both", .status = "No"},
               {.number = "7", .company = jobs::HiddenSampleCompany, .kind = "Quote"},
               {.number = "8", .kind = "None", .status = "Invoiced", .folder = "Deleted Quotes and Jobs"}});
    struct Case {
        forms::TControl* field;
        std::string criterion;
        Lines found;
    };
    // Searching inv12 finds nothing although INV12 exists, so this field depends on letter case,
    // while acme finds ACME Print. Status is compared with the displayed word: done finds the
    // stored No, and wip finds the stored Yes.
    const Case cases[] = {
        {Form64->Edit1, "", {"12", "112", "7", "8"}},
        {Form64->Edit1, "12", {"12"}},
        {Form64->Edit2, "inv12", {}},
        {Form64->Edit2, "INV112", {"112"}},
        {Form64->ComboBox3, "acme", {"12"}},
        {Form64->ComboBox3, "sample", {"7"}},
        {Form64->ComboBox5, "Job", {"12"}},
        {Form64->ComboBox5, "quote", {"7"}},
        {Form64->ComboBox6, "done", {"112"}},
        {Form64->ComboBox6, "wip", {"12", "7"}},
        {Form64->ComboBox2, "deleted", {"8"}},
        {Form64->ComboBox2, "wor", {"12"}},
        {Form64->ComboBox1, "ANN", {"12", "112", "7", "8"}},
        {Form64->ComboBox4, "x", {}},
    };
    for (const Case& c : cases) {
        c.field->setText(c.criterion);
        search();
        const Lines found = c.found.empty() ? Lines{""} : c.found;
        EXPECT_EQ(numbers(), found) << c.field->Name() << " " << c.criterion;
        // Cleared after each case, because criteria left in other fields would narrow the next
        // search.
        c.field->setText("");
    }
}

TEST_F(SearchWindowTest, ListsPricesAndTotalsByStatusAndLeavesOutAMissingFile) {
    // Job 3 has a price that is no number and counts as 0.00. Job 5 has a status outside the four
    // groups, and job 6 has a record but no job file.
    writeList({{.number = "1", .status = "Yes", .price = "100"},
               {.number = "2", .status = "No", .price = "20.5"},
               {.number = "3", .status = "Invoiced", .price = "abc"},
               {.number = "4", .status = "Paid", .price = "1000"},
               {.number = "5", .status = "Held", .price = "3"},
               {.number = "6", .status = "Yes", .price = "50"}},
              {"6"});
    search();
    EXPECT_EQ(numbers(), (Lines{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(column(11), (Lines{"100.00", "20.50", "0.00", "1000.00", "3.00"}));
    EXPECT_EQ(column(8), (Lines{"WIP", "Done", "Invoiced", "Paid", "Held"}));
    EXPECT_EQ(column(14)[0], dataFolder() + "1.pjf");
    // Held has no pair of its own and enters the last one alone: 100 + 20.50 + 0 + 1000 + 3 =
    // 1123.50 for five jobs, against 1120.50 in the four groups. Job 6 is in no total.
    EXPECT_EQ(totals(), (Lines{"1", "100.00", "1", "20.50", "1", "0.00", "1", "1000.00", "5", "1123.50"}));
    EXPECT_EQ(newBoxTexts(), (Lines{"Unable to read the file " + dataFolder() +
                                    "6.pjf. This costing information could not be included in the search results."}));
    const std::vector<std::string>& shown = host->shownForms();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Form66"), shown.end());
    EXPECT_FALSE(Form66->Visible());
    // The bar counts records of the list, so the unreadable job 6 is included in both numbers.
    EXPECT_EQ(Form66->ProgressBar1->Max(), 6);
    EXPECT_EQ(Form66->ProgressBar1->Position(), 6);
}

TEST_F(SearchWindowTest, NoResultLeavesOneEmptyRowAndZeroTotals) {
    writeList({{.number = "1", .price = "100"}, {.number = "2", .price = "5"}});
    // This first search fills the grid and the totals, so the empty search after it has something
    // to clear.
    search();
    Form64->Edit1->setText("99");
    search();
    EXPECT_EQ(Form64->StringGrid1->RowCount(), 2);
    for (int c = 0; c < 15; ++c) EXPECT_EQ(Form64->StringGrid1->Cells(c, 1), "") << c;
    EXPECT_EQ(totals(), (Lines{"0", "0.00", "0", "0.00", "0", "0.00", "0", "0.00", "0", "0.00"}));
}

TEST_F(SearchWindowTest, ShowingResetsCriteriaAndResultsAndSelectsTheCurrentFolder) {
    writeList({{.number = "1", .folder = "Work"}});
    Form64->Edit1->setText("1");
    Form64->CheckBox4->setChecked(true);
    search();
    // The selection is dropped first, so that the node found selected below must have been chosen
    // by FormShow.
    Form1->tv_eg1->setSelected(nullptr);
    Form64->FormShow(nullptr);
    EXPECT_EQ(Form64->Edit1->Text(), "");
    EXPECT_FALSE(Form64->CheckBox4->Checked());
    EXPECT_EQ(Form64->Edit10->Text(), "");
    EXPECT_FALSE(Form64->ComboBox10->Enabled());
    EXPECT_EQ(column(2), Lines{""});
    // One entry for each year from 2008 up to the current year, 17 with the clock in 2024.
    EXPECT_EQ(Form64->ComboBox12->Items().Count(), 2024 - 2008 + 1);
    ASSERT_NE(Form1->tv_eg1->Selected(), nullptr);
    EXPECT_EQ(Form1->tv_eg1->Selected()->Text(), "Current Quotes and Jobs");
    EXPECT_EQ(Form64->Panel3->Left(), 2);
    EXPECT_EQ(Form64->Panel4->Left(), 52);
    EXPECT_EQ(Form64->Panel12->Left(), 917 + 16);
    EXPECT_EQ(Form64->Panel12->Width(), 61);
}

}  // namespace

namespace {

// Adds dated jobs to the search tests. A bound is kept as text in an edit field, counted in
// seconds, so a day is 86400.
class SearchDatesTest : public SearchWindowTest {
protected:
    // Three jobs around 5 March 2012: one raised that day without a finish date, one raised the day
    // before to be finished on it, one raised the day after.
    void writeMarchJobs() {
        // Job 2 is the one with a finish date. It is stored in a longer form than the date raised,
        // with the time and weekday before the date, and falls at 5 pm, inside the day and not on
        // its edge.
        writeList({{.number = "1", .raised = "05/03/12"},
                   {.number = "2", .raised = "04/03/12", .finish = "5.00pm Mon 05/03/2012"},
                   {.number = "3", .raised = "06/03/12"}});
    }
    // Enters the text as the user would, so that the window brings its day list and bound up to
    // date.
    static void choose(forms::TComboBox* combo, const std::string& text) { combo->userSetText(text); }
    static jobs::DateKey fifthOfMarch() { return jobs::timestamp(0, 0, 5, 3, 2012); }
};

TEST_F(SearchDatesTest, TickingProposesTodayOrAMonthBackInsideTheMonth) {
    struct Case {
        int year, month, day;
        forms::TCheckBox* box;
        forms::TComboBox *dayCombo, *monthCombo, *yearCombo;
        Lines proposed;
        int days;
    };
    // CheckBox4 and CheckBox3 propose a month back, CheckBox1 and CheckBox2 today. A month back
    // from 31 March has no 31st, so it becomes 29 February in 2012 and 28 February in 2013, and
    // from January it goes to December of the year before. The last number is the length of the
    // proposed month, which the day list has to match.
    const Case cases[] = {
        {2012,
         3,
         31,
         Form64->CheckBox4,
         Form64->ComboBox10,
         Form64->ComboBox11,
         Form64->ComboBox12,
         {"29", "February", "2012"},
         29},
        {2013,
         3,
         31,
         Form64->CheckBox3,
         Form64->ComboBox16,
         Form64->ComboBox17,
         Form64->ComboBox18,
         {"28", "February", "2013"},
         28},
        {2012,
         1,
         15,
         Form64->CheckBox4,
         Form64->ComboBox10,
         Form64->ComboBox11,
         Form64->ComboBox12,
         {"15", "December", "2011"},
         31},
        {2012,
         3,
         31,
         Form64->CheckBox1,
         Form64->ComboBox7,
         Form64->ComboBox8,
         Form64->ComboBox9,
         {"31", "March", "2012"},
         31},
        {2012,
         5,
         31,
         Form64->CheckBox2,
         Form64->ComboBox13,
         Form64->ComboBox14,
         Form64->ComboBox15,
         {"31", "May", "2012"},
         31},
    };
    for (const Case& c : cases) {
        setToday(c.year, c.month, c.day);
        // Shown again after the clock was moved, so that each case starts from a reset window on
        // its own day.
        Form64->FormShow(nullptr);
        c.box->setChecked(true);
        EXPECT_EQ((Lines{c.dayCombo->Text(), c.monthCombo->Text(), c.yearCombo->Text()}), c.proposed)
            << c.box->Name() << " " << c.day << "/" << c.month << "/" << c.year;
        EXPECT_TRUE(c.dayCombo->Enabled());
        EXPECT_EQ(c.dayCombo->Items().Count(), c.days);
        c.box->setChecked(false);
        EXPECT_EQ(c.dayCombo->Text(), "");
        EXPECT_FALSE(c.dayCombo->Enabled());
    }
}

TEST_F(SearchDatesTest, AMonthChangeBringsTheDayInsideTheMonth) {
    Form64->FormShow(nullptr);
    Form64->CheckBox1->setChecked(true);
    choose(Form64->ComboBox7, "31");
    choose(Form64->ComboBox8, "September");
    EXPECT_EQ(Form64->ComboBox7->Text(), "30");
    EXPECT_EQ(Form64->ComboBox7->Items().Count(), 30);
    // September's list ends at 30, but 31 can still be entered. Changing to August then keeps it,
    // since that month has 31 days.
    choose(Form64->ComboBox7, "31");
    choose(Form64->ComboBox8, "August");
    EXPECT_EQ(Form64->ComboBox7->Text(), "31");
    // A text that is no month name is given 30 days, so the 31 drops to 30, and the bound counts
    // it as January: 30 January 2024 plus one day.
    choose(Form64->ComboBox8, "Augustus");
    EXPECT_EQ(Form64->ComboBox7->Text(), "30");
    EXPECT_EQ(Form64->Edit7->Text(), std::to_string(jobs::timestamp(0, 0, 30, 1, 2024) + 86400));
}

TEST_F(SearchDatesTest, RaisedFromIncludesItsDayAndFinishedFromExcludesAFinishOnIt) {
    writeMarchJobs();
    // The bound is the start of 5 March. Job 1, raised that day, is in, job 3 of the next day too,
    // and job 2 of 4 March is out.
    Form64->CheckBox4->setChecked(true);
    choose(Form64->ComboBox10, "5");
    choose(Form64->ComboBox11, "March");
    choose(Form64->ComboBox12, "2012");
    EXPECT_EQ(Form64->Edit10->Text(), std::to_string(fifthOfMarch()));
    search();
    EXPECT_EQ(numbers(), (Lines{"1", "3"}));

    Form64->CheckBox4->setChecked(false);
    // Job 2 finishes on the chosen day at 5 pm and is still left out. Jobs 1 and 3 have no finish
    // date and stay listed.
    Form64->CheckBox3->setChecked(true);
    choose(Form64->ComboBox16, "5");
    choose(Form64->ComboBox17, "March");
    choose(Form64->ComboBox18, "2012");
    search();
    EXPECT_EQ(numbers(), (Lines{"1", "3"}));

    Form64->CheckBox3->setChecked(false);
    // With this box the bound lies at the end of the chosen day, so job 2 is in. Job 3, raised on
    // 6 March, is out although it has no finish date.
    Form64->CheckBox2->setChecked(true);
    choose(Form64->ComboBox13, "5");
    choose(Form64->ComboBox14, "March");
    choose(Form64->ComboBox15, "2012");
    search();
    EXPECT_EQ(numbers(), (Lines{"1", "2"}));
}

TEST_F(SearchDatesTest, AJobRaisedOnTheUntilDayIsListedWhicheverFieldWasSetLast) {
    writeMarchJobs();
    // Today differs from 5 March 2012 in day, month and year, so each of the three choices has to
    // take effect.
    setToday(2013, 4, 20);
    struct Step {
        forms::TComboBox* combo;
        const char* text;
    };
    const Step day{Form64->ComboBox7, "5"}, month{Form64->ComboBox8, "March"}, year{Form64->ComboBox9, "2012"};
    // Each field comes last in one of the orders. A handler that failed to update the bound would
    // leave it at an earlier state in the order that ends with it.
    const std::vector<std::vector<Step>> orders = {{day, month, year}, {year, day, month}, {month, year, day}};
    for (const std::vector<Step>& order : orders) {
        Form64->FormShow(nullptr);
        Form64->CheckBox1->setChecked(true);
        for (const Step& s : order) choose(s.combo, s.text);
        // The bound is the start of the day after, 6 March, so the whole of the chosen day is
        // included and job 3 is not.
        EXPECT_EQ(Form64->Edit7->Text(), std::to_string(fifthOfMarch() + 86400)) << order.back().text;
        search();
        EXPECT_EQ(numbers(), (Lines{"1", "2"})) << order.back().text;
    }
    Form64->FormShow(nullptr);
    // Choosing before ticking has no lasting effect: the tick proposes today again, the 20th.
    for (const Step& s : {year, month, day}) choose(s.combo, s.text);
    Form64->CheckBox1->setChecked(true);
    EXPECT_EQ(Form64->ComboBox7->Text(), "20");
}

TEST_F(SearchDatesTest, ADayThatIsNoNumberIsAConversionErrorAndKeepsTheBound) {
    Form64->FormShow(nullptr);
    Form64->CheckBox2->setChecked(true);
    const std::string bound = Form64->Edit8->Text();
    // The day cannot be converted, so the error is shown and the bound stays at the one proposed
    // by the tick, the end of 10 January 2024.
    choose(Form64->ComboBox13, "x");
    EXPECT_EQ(newBoxTexts().back(), "'x' is not a valid integer value.");
    EXPECT_EQ(Form64->Edit8->Text(), bound);
    EXPECT_EQ(bound, std::to_string(jobs::timestamp(0, 0, 10, 1, 2024) + 86400));
}

TEST_F(SearchWindowTest, FolderKeepsItsOwnDirectionAndTheOthersShareTheMainWindowsFlags) {
    // A flag that is true makes the next click sort ascending. Setting them all gives the test a
    // known start, whatever was sorted before.
    Form1->HeaderSortFlags.fill(true);
    writeList({{.number = "1", .folder = "B", .finish = "5.00pm Mon 05/03/2012"},
               {.number = "2", .folder = "A", .finish = "5.00pm Wed 07/03/2012"},
               {.number = "3", .folder = "C", .finish = "5.00pm Tue 06/03/2012"}});
    search();
    // Folder and finish date are clicked in turn. The second click on the folder gives descending
    // order although another column was sorted in between, so its direction is remembered apart
    // from the last sort.
    Form64->Panel15Click(nullptr);
    EXPECT_EQ(column(10), (Lines{"A", "B", "C"}));
    Form64->Panel14Click(nullptr);
    EXPECT_EQ(numbers(), (Lines{"1", "3", "2"}));
    Form64->Panel15Click(nullptr);
    EXPECT_EQ(column(10), (Lines{"C", "B", "A"}));
    Form64->Panel14Click(nullptr);
    EXPECT_EQ(numbers(), (Lines{"2", "3", "1"}));

    // "Job No." here turns the main window's "Job No." flag: its next click there sorts descending.
    Form64->Panel5Click(nullptr);
    EXPECT_EQ(numbers(), (Lines{"1", "2", "3"}));
    EXPECT_FALSE(Form1->HeaderSortFlags[2]);
    EXPECT_TRUE(Form1->HeaderSortFlags[10]);
}

TEST_F(SearchWindowTest, OpenAsksAboutAChangedSheetAndReportsAFileThatIsGone) {
    writeList({{.number = "1"}, {.number = "2"}});
    Form1->datedropdown();
    Form1->newjob();
    Form1b->Edit11->setText("Saved sheet");
    // Replaces the small job file from writeList with a complete sheet, which the last part of the
    // test opens.
    saveTo(dataFolder() + "1.pjf");
    // A new sheet is started so that the saved text seen at the end has to come from the file.
    Form1->newjob();
    Form1->JobSheetModified = false;
    // Pressed before any search, while the grid has its one blank row, so the file name in the
    // message is empty.
    Form64->Button18Click(nullptr);
    search();
    Form1->JobSheetModified = true;
    // Cancelling the question about the changed sheet must leave that sheet modified and open
    // nothing.
    host->answer(forms::mrCancel);
    Form64->StringGrid1->setRow(1);
    Form64->Button18Click(nullptr);
    EXPECT_TRUE(Form1->JobSheetModified);
    EXPECT_FALSE(Form1b->Visible());

    Form1->JobSheetModified = false;
    // The file is deleted after the search, so its row is still in the grid and the absence shows
    // up when it is opened.
    rtl::DeleteFile(dataFolder() + "2.pjf");
    Form64->StringGrid1->setRow(2);
    Form64->OpenFile2Click(nullptr);
    // The three boxes come from the press before the search, the cancelled question and the
    // deleted file, in that order.
    EXPECT_EQ(newBoxTexts(), (Lines{"The file \"\" could not be found", "Do you want to save the existing Job Sheet?",
                                    "The file \"" + dataFolder() + "2.pjf\" could not be found"}));
    EXPECT_FALSE(Form1b->Visible());

    Form64->StringGrid1->setRow(1);
    Form64->OpenFile2Click(nullptr);
    EXPECT_TRUE(Form1b->Visible());
    EXPECT_EQ(Form1b->Label27->Caption(), "existing");
    EXPECT_EQ(Form1->OpenDialog1->FileName, dataFolder() + "1.pjf");
    EXPECT_EQ(Form1b->Edit11->Text(), "Saved sheet");
}

TEST_F(SearchWindowTest, TheMenuAndTheToolPanelShowTheWindowModally) {
    int shown = 0;
    const auto script = [&shown](forms::TForm&) {
        // Counted because a handler that was not run would let its own checks pass unseen.
        ++shown;
        EXPECT_EQ(Form64->Edit1->Text(), "");
        Form64->Button14->userClick();
    };
    // A handler serves one showing, so it is registered once for the menu and once for the tool
    // panel.
    host->onModal("TForm64", script);
    host->onModal("TForm64", script);
    // Some text is left in the field before each opening, so that finding it empty shows that the
    // window was reset.
    Form64->Edit1->setText("12");
    Form1->SearchQuotesJobs2Click(nullptr);
    Form64->Edit1->setText("12");
    Form1->Panel18_bClick(nullptr);
    EXPECT_EQ(shown, 2);
}

}  // namespace
