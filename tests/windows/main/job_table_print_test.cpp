/*
 * Checks the printed job tables, both the work-in-progress list and a grid with chosen columns, by
 * reading back the drawing operations that the test host recorded. A test fills a grid, calls a
 * form's print method or clicks its button, then searches the recorded pages for a text and
 * compares its position, font and place in the drawing order. Expected positions are given in page
 * units and scaled to device pixels by the fixture. The job looked at is the latest one recorded,
 * so after a second print the same lookups read the second job.
 */
#include "jobs/job_table_print.h"
#include "forms/grids.h"
#include "forms/print_job.h"
#include "forms/printer.h"
#include "forms/std_controls.h"
#include "jobs/jobs_fixture.h"
#include "jobs/wip_window.h"
#include "windows/main/form6.h"
#include "windows/main/form64.h"
#include "windows/main/form65.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using forms::CanvasOp;
using forms::CanvasOpKind;

// Page positions use a grid of 777 by 1120 units. The scale is a percentage cut down to a whole
// number, and the expected pixels depend on that cut: on a page 4960 dots wide scaleX is 496000 /
// 777 = 638 and px(650) is 638 * 650 / 100 = 4147, while 4960 * 650 / 777 in one step gives 4149.
// Simplifying the arithmetic would break the exact comparisons.
class JobTablePrintTest : public jobs_test::JobsTest {
protected:
    // Form4 holds the settings that the expected texts depend on: "$" and "GST" appear in the
    // total lines, and the order in ComboBox30 shapes the dates.
    JobTablePrintTest() {
        Form4->ComboBox30->setText("Day Month Year");
        Form4->Edit141->setText("$");
        Form4->Edit8->setText("GST");
        Form4->RadioButton1->setChecked(true);
        Form4->Edit6->setText("10");
        Form4->ComboBox29->setText("Arial");
        const forms::PrinterMetrics m = host->printerMetrics();
        scaleX = m.pageWidth * 100 / 777;
        scaleY = m.pageHeight * 100 / 1120;
    }

    // The work-in-progress grid with rows jobs, each priced 10.00.
    static void fillWip(int rows) {
        // Row 0 is the heading row, hence rows + 1. At 10.00 a job the expected total is simply
        // rows * 10.
        forms::TStringGrid& grid = *Form6->StringGrid1;
        grid.setRowCount(rows + 1);
        for (int r = 1; r <= rows; ++r) {
            grid.setCells(jobs::kWipFinish, r, "5.00pm Thu 25/12/2008");
            grid.setCells(jobs::kWipJobNo, r, std::to_string(r));
            grid.setCells(jobs::kWipAmount, r, "10.00");
        }
    }
    // A grid of 13 columns, cell (c, r) "c<c>r<r>", the amount column 11 "1.00".
    static forms::TStringGrid& fillResults(forms::TStringGrid& grid, int rows) {
        grid.setColCount(15);
        grid.setRowCount(rows + 1);
        for (int r = 1; r <= rows; ++r) {
            for (int c = 0; c < 15; ++c) grid.setCells(c, r, "c" + std::to_string(c) + "r" + std::to_string(r));
            // Written after the inner loop, which has just put "c11r<r>" into this cell. The total
            // of a filled grid is therefore its number of rows.
            grid.setCells(11, r, "1.00");
        }
        return grid;
    }

    // Needs at least one recorded print, as back() on an empty list is undefined.
    const forms::PrintJob& job() const { return host->printJobs().back(); }
    // The first text on page (from 1) that starts with text.
    const CanvasOp* text(int page, const std::string& start) const {
        // at() throws for a page that was not printed, where a plain index would read past the
        // end. Matching the start alone finds titles whose ending varies. The pointer leads into
        // the recorded job, so look the text up again after another print.
        for (const CanvasOp& op : job().pages.at(static_cast<std::size_t>(page - 1)))
            if (op.kind == CanvasOpKind::TextOut && op.text.rfind(start, 0) == 0) return &op;
        return nullptr;
    }
    int px(int units) const { return scaleX * units / 100; }
    int py(int units) const { return scaleY * units / 100; }

    int scaleX = 0, scaleY = 0;
    forms::TStringGrid grid{nullptr, "Results"};
};

// One limit explains the four cases. Rows are 23 units apart from 90; the count line lies 20 and
// the total 50 below their end. With 39 rows the lines fall at 1007 and 1037 and fit. With 40 the
// total would fall at 1060 and moves to 60 on page 2. With 41 the count would fall at 1053, so
// both move, to 60 and 90. After 42 rows the table has reached 1056, so page 2 opens with headings
// and the lines count from 90, giving 110 and 140.
TEST_F(JobTablePrintTest, WorkInProgressClosingLinesBreakPagesByTheOneRule) {
    const struct {
        int rows, pages, countPage, countY, totalPage, totalY;
        bool page2Headings;
    } cases[] = {
        {39, 1, 1, 90 + 39 * 23 + 20, 1, 90 + 39 * 23 + 50, false},
        {40, 2, 1, 90 + 40 * 23 + 20, 2, 60, false},
        {41, 2, 2, 60, 2, 90, false},
        {42, 2, 2, 110, 2, 140, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        fillWip(c.rows);
        Form6->printjobs();
        // Stops on a wrong page count, since the lookups below ask for pages up to c.pages.
        ASSERT_EQ(job().pages.size(), static_cast<std::size_t>(c.pages));
        const std::string ofPages = " of " + std::to_string(c.pages) + " Page(s)";
        for (int p = 1; p <= c.pages; ++p) {
            const CanvasOp* line = text(p, "Page " + std::to_string(p) + ofPages);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->at, (forms::TPoint{px(650), py(20)}));
            EXPECT_EQ(line->font.Size, 8);
        }
        const CanvasOp* count = text(c.countPage, "Total No. of Work in Progress Jobs: " + std::to_string(c.rows));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->at.Y, py(c.countY));
        const CanvasOp* total = text(c.totalPage, "Total Amount of Work in Progress Jobs (including GST): $ ");
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->at.Y, py(c.totalY));
        // With 39 rows the line ends in "$ 390.00". Testing the end shows that nothing follows the
        // amount, which a search by the start would not notice.
        EXPECT_TRUE(total->text.ends_with("$ " + std::to_string(c.rows * 10) + ".00")) << total->text;
        if (c.pages == 2) {
            // The headings return on page 2 when the rows caused the break, and stay away when a
            // closing line did.
            EXPECT_EQ(text(2, "Finish Time") != nullptr, c.page2Headings);
        }
    }
}

// Of the three rows just the first has a readable amount, so the total stays at 10.00. The cell's
// year 2008 is printed as 08; as the search text ends in "/08", a four-digit year would not match.
TEST_F(JobTablePrintTest, WorkInProgressRowsShowShortDatesAndSkipAmountsThatAreNoNumber) {
    fillWip(3);
    Form6->StringGrid1->setCells(jobs::kWipAmount, 2, "");
    Form6->StringGrid1->setCells(jobs::kWipAmount, 3, "abc");
    Form6->printjobs();
    const CanvasOp* first = text(1, "5.00pm Thu 25/12/08");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->at, (forms::TPoint{px(30), py(90)}));
    EXPECT_EQ(first->font.Name, "arial");
    EXPECT_EQ(first->font.Size, 10);
    ASSERT_NE(text(1, "Total Amount of Work in Progress Jobs (including GST): $ 10.00"), nullptr);
    const CanvasOp* title = text(1, "Current Work in Progress Jobs At ");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->textAlign, forms::TTextAlign::taCenter);
    EXPECT_EQ(title->font.Size, 12);
    EXPECT_EQ(title->at, (forms::TPoint{px(375), py(20)}));
}

// The second argument picks the clock: with false the hour after midnight is 0, with true it is
// 12. Noon is 12 on both, and 13:07 becomes 1:07pm.
TEST_F(JobTablePrintTest, TitleClocksWriteMidnightDifferently) {
    const struct {
        int hour, minute;
        const char *wip, *chosen;
    } cases[] = {
        {0, 5, "0:05am", "12:05am"}, {11, 59, "11:59am", "11:59am"}, {12, 0, "12:00pm", "12:00pm"},
        {13, 7, "1:07pm", "1:07pm"}, {23, 30, "11:30pm", "11:30pm"},
    };
    for (const auto& c : cases) {
        const rtl::TDateTime when = rtl::EncodeDate(2008, 12, 25) + rtl::EncodeTime(c.hour, c.minute, 0, 0);
        EXPECT_EQ(jobs::tableClock(when, false), c.wip);
        EXPECT_EQ(jobs::tableClock(when, true), c.chosen);
    }
    const rtl::TDateTime day = rtl::EncodeDate(2008, 12, 5);
    EXPECT_EQ(jobs::tableDate(day), "5 December 2008");
    // The order is read from the settings at the call, so changing the combo box is enough.
    Form4->ComboBox30->setText("Year Month Day");
    EXPECT_EQ(jobs::tableDate(day), "2008 December 5");
}

// The 42 rows end at 90 + 42 * 23 = 1056, past the limit as in the work-in-progress print. Page 2
// therefore has its headings and no row, and the footer stands at 90, where a first row would be.
// An empty heading leaves its column out, so columns 0 and 11 are printed.
TEST_F(JobTablePrintTest, ChosenColumnsBreakPagesAndPlaceTheFooterAfterTheLastRow) {
    fillResults(grid, 42);
    std::array<std::string, 13> headings{};
    headings[0] = "Date";
    headings[11] = "Job Cost";
    // The 11 is the column that is totalled: 42 cells of 1.00 make the 42.00 in the footer.
    Form65->printjobs(grid, 10, 11, "Arial", "Search Results for Jobs", "Search Results", headings);
    ASSERT_EQ(job().pages.size(), 2u);
    ASSERT_NE(text(1, "Page 1 of 2 Page(s)"), nullptr);
    ASSERT_NE(text(2, "Page 2 of 2 Page(s)"), nullptr);
    ASSERT_NE(text(2, "Job Cost"), nullptr);
    const CanvasOp* footer = text(2, "Search Results (including GST): $ 42.00");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->at, (forms::TPoint{px(30), py(90)}));
    EXPECT_EQ(footer->font.Style, forms::fsBold);
    EXPECT_NE(text(1, "Search Results for Jobs - "), nullptr);

    // Without a footer text there is no total line.
    Form65->printjobs(grid, 10, 11, "Arial", "Title", "", headings);
    EXPECT_EQ(text(2, "Search Results"), nullptr);
    // The last thing drawn on page 2 is now the last heading, so neither a row nor a total
    // followed it.
    EXPECT_EQ(job().pages[1].back().text, "Job Cost");
}

// Options 0 and 4 have headings, so columns 1 to 3 must add no width: "Company" starts one scaled
// width of column 0 after "Date".
TEST_F(JobTablePrintTest, UntickedOptionsTakeNoRoomAndLaterOptionsCutOffTheTextBefore) {
    fillResults(grid, 1);
    grid.setColWidths(0, 64);
    // Column 11 has no heading here and is not printed, yet it is still the one totalled.
    grid.setCells(11, 1, "n/a");
    std::array<std::string, 13> headings{};
    headings[0] = "Date";
    headings[4] = "Company";
    Form65->printjobs(grid, 10, 11, "Arial", "T", "Total", headings);
    // 896 / 10 is cut to 89 before the page scale is applied; cutting after the scaling can give
    // another pixel.
    const int w0 = 64 * 14 / 10;  // trunc(64 x 1.4 x 10 x 0.1)
    const CanvasOp* date = text(1, "Date");
    const CanvasOp* company = text(1, "Company");
    ASSERT_NE(date, nullptr);
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(company->at.X - date->at.X, scaleX * w0 / 100);
    EXPECT_EQ(text(1, "c1r1"), nullptr);
    // A white box from 30 pixels before "Company" covers the row before its text is drawn.
    const std::vector<CanvasOp>& ops = job().pages[0];
    const auto at = std::find_if(ops.begin(), ops.end(), [](const CanvasOp& op) { return op.text == "c4r1"; });
    // The step back to at - 1 needs an operation in front of the text.
    ASSERT_NE(at, ops.begin());
    const CanvasOp& box = *(at - 1);
    EXPECT_EQ(box.kind, CanvasOpKind::FillRect);
    // This 30 is in device pixels, not page units, so it does not go through px().
    EXPECT_EQ(box.rect.Left, company->at.X - 30);
    EXPECT_EQ(box.rect.Top, py(90));
    EXPECT_EQ(box.brush.Color, forms::clWhite);
    // An amount that is no number adds 0 and the print goes on.
    EXPECT_NE(text(1, "Total (including GST): $ 0.00"), nullptr);
}

TEST_F(JobTablePrintTest, PrintTakesTheTickedOptionsAndClosesEitherWay) {
    fillResults(grid, 2);
    Form65->PrintTableGrid = &grid;
    Form65->sggtitle->setCaption("My Title");
    Form65->footernote->setCaption("My Footer");
    const auto boxes = Form65->options();
    // Box k supplies heading k, and with box 2 alone ticked one column is printed. The footer
    // still sums column 11: two rows of 1.00 give 2.00.
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        boxes[k]->setCaption("H" + std::to_string(k));
        boxes[k]->setChecked(k == 2);
    }
    host->answerDialog(false);
    // Cleared first, so that the mrOk below must come from the click. The window closes with it
    // even though the print dialog was cancelled.
    Form65->setModalResult(forms::mrNone);
    Form65->Button2->userClick();
    EXPECT_EQ(Form65->ModalResult(), forms::mrOk);
    EXPECT_TRUE(host->printJobs().empty());
    // The printer is named after the list before the dialog shows, so the dialog offers that name.
    EXPECT_EQ(forms::Printer().Title, "My Title");

    host->answerDialog(true);
    Form65->Button2->userClick();
    ASSERT_EQ(host->printJobs().size(), 1u);
    EXPECT_EQ(job().title, "My Title");
    EXPECT_NE(text(1, "H2"), nullptr);
    EXPECT_EQ(text(1, "H1"), nullptr);
    EXPECT_NE(text(1, "My Title - "), nullptr);
    EXPECT_NE(text(1, "My Footer (including GST): $ 2.00"), nullptr);
}

// Every cell of a row ends before the next printed column begins, whatever its length: a long
// description is cut to its column, never printed over its neighbour.
TEST_F(JobTablePrintTest, LongCellsAreCutToTheirColumns) {
    // Groups the plain body text of page 1 by its height, sorts a row from left to right and
    // requires the measured end of a cell to lie left of the next cell, or of the page edge for
    // the last one. The wanted texts must appear whole, which shows that cutting leaves short
    // neighbours alone. A failed ASSERT in here leaves the lambda, not the test.
    const auto expectRowsFit = [&](const std::vector<std::string>& wanted) {
        std::map<int, std::vector<const CanvasOp*>> rows;
        for (const CanvasOp& op : job().pages[0])
            if (op.kind == CanvasOpKind::TextOut && op.at.Y >= py(90) && op.font.Style == 0)
                rows[op.at.Y].push_back(&op);
        ASSERT_FALSE(rows.empty());
        std::vector<std::string> printed;
        for (auto& [y, ops] : rows) {
            std::sort(ops.begin(), ops.end(), [](const CanvasOp* a, const CanvasOp* b) { return a->at.X < b->at.X; });
            for (std::size_t k = 0; k < ops.size(); ++k) {
                // Width depends on font and resolution, so the measuring canvas takes the
                // printer's dpi and the font the cell was drawn with.
                forms::TCanvas measure;
                measure.setResolution(host->printerMetrics().dpiY);
                measure.Font = ops[k]->font;
                const int end = k + 1 < ops.size() ? ops[k + 1]->at.X : host->printerMetrics().pageWidth;
                EXPECT_LT(ops[k]->at.X + measure.TextWidth(ops[k]->text), end) << ops[k]->text;
                printed.push_back(ops[k]->text);
            }
        }
        for (const std::string& text : wanted)
            EXPECT_NE(std::find(printed.begin(), printed.end(), text), printed.end()) << text;
    };
    const std::string longText(120, 'H');

    fillResults(grid, 2);
    // Column 5 is narrow for its first cell of more than 120 characters, while the short "c5r2"
    // below it must come out whole. Column 12 is the last one printed, so the page edge is its
    // limit.
    grid.setColWidths(5, 80);
    grid.setCells(5, 1, "Hardback book with a dust jacket and a ribbon marker " + longText);
    grid.setCells(6, 1, "Cafe Royal");
    grid.setCells(12, 1, longText);
    std::array<std::string, 13> headings{};
    for (const int k : {0, 5, 6, 11, 12}) headings[static_cast<std::size_t>(k)] = "H" + std::to_string(k);
    Form65->printjobs(grid, 10, 11, "Arial", "T", "", headings);
    expectRowsFit({"Cafe Royal", "1.00", "c0r1", "c5r2"});
    const CanvasOp* cut = text(1, "Hardback");
    ASSERT_NE(cut, nullptr);
    // Shorter than the cell and equal to its start: the text loses its tail and gets no ellipsis
    // or other mark instead.
    EXPECT_LT(cut->text.size(), grid.Cells(5, 1).size());
    EXPECT_EQ(grid.Cells(5, 1).rfind(cut->text, 0), 0u);

    fillWip(2);
    Form6->StringGrid1->setCells(jobs::kWipDescription, 1, "Hardback book " + longText);
    Form6->StringGrid1->setCells(jobs::kWipCompany, 1, "Cafe Royal");
    Form6->printjobs();
    expectRowsFit({"Cafe Royal", "10.00"});
    // The button was not used here, so the direct printjobs call must give the job its name too.
    EXPECT_EQ(job().title, jobs::kWipPrintTitle);
}

// A cancelled dialog records no job but leaves the list's name on the printer; a confirmed one
// gives the job that name.
TEST_F(JobTablePrintTest, WorkInProgressPrintOffersTheListsName) {
    fillWip(1);
    host->answerDialog(false);
    Form6->Button2->userClick();
    EXPECT_TRUE(host->printJobs().empty());
    EXPECT_EQ(forms::Printer().Title, "Current Work in Progress Jobs");
    host->answerDialog(true);
    Form6->Button2->userClick();
    ASSERT_EQ(host->printJobs().size(), 1u);
    EXPECT_EQ(job().title, "Current Work in Progress Jobs");
}

TEST_F(JobTablePrintTest, SearchResultsPrintListPreparesTheOptionsForTheResultsGrid) {
    // The results grid, or one made here while the search window has none.
    forms::TStringGrid* const own = Form64->StringGrid1;
    forms::TStringGrid* results = own ? own : &grid;
    Form64->StringGrid1 = results;
    // Runs while the options window is showing, when its captions and ticks must be ready for the
    // user. Button3 ends the showing, so that Button6Click can return.
    host->onModal("TForm65", [&](forms::TForm&) {
        EXPECT_EQ(Form65->Caption(), "Search Results for Jobs");
        EXPECT_EQ(Form65->footernote->Caption(), "Search Results");
        EXPECT_EQ(Form65->PrintTableGrid, results);
        EXPECT_EQ(Form65->CheckBox7->Caption(), "General Desc.");
        EXPECT_TRUE(Form65->CheckBox12->Checked());
        EXPECT_FALSE(Form65->CheckBox6->Checked());
        EXPECT_FALSE(Form65->CheckBox13->Visible());
        EXPECT_TRUE(Form65->CheckBox11->Visible());
        Form65->Button3->userClick();
    });
    Form64->Button6Click(nullptr);
    // Put back because the substitute grid is a member of this fixture and is destroyed with it,
    // while Form64 would keep the pointer.
    Form64->StringGrid1 = own;
    // Fails if the window was not shown; the expectations in the handler would then have been
    // skipped without a sound.
    EXPECT_TRUE(host->allAnswersUsed());
}

}  // namespace
