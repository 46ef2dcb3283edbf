/*
 * Tests the printer object that Printer() returns, with a fake host standing in for the real print
 * system. BeginDoc opens a job and its first page, drawing on Canvas() is recorded as operations,
 * NewPage starts another sheet, and EndDoc passes the whole job to the host, where the tests read
 * it back. Abort ends a job without passing anything on. The order of calls matters: NewPage,
 * EndDoc and Abort raise unless a job is open, and BeginDoc raises if one is.
 */
#include "forms/printer.h"

#include "forms/dialogs.h"
#include "rtl/errors.h"
#include "support/app_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace forms;

class PrinterTest : public testing_support::AppFixture {};

TEST_F(PrinterTest, AJobHandsEveryPageToTheHostAtEndDocOnly) {
    TPrinter& p = Printer();
    p.Title = "Quote 1042";
    EXPECT_FALSE(p.Printing());
    p.BeginDoc();
    EXPECT_TRUE(p.Printing());
    EXPECT_EQ(p.PageNumber(), 1);
    p.Canvas().Brush.Color = clBlack;
    p.Canvas().FillRect({200, 300, 300, 350});
    p.NewPage();
    EXPECT_EQ(p.PageNumber(), 2);
    // The pen, brush and font carry over to the next sheet; the drawing does not.
    EXPECT_TRUE(p.Canvas().ops().empty());
    EXPECT_EQ(p.Canvas().Brush.Color, clBlack);
    p.Canvas().TextOut(10, 20, "Total");
    // Two pages have been drawn by now, yet the host has seen nothing. Sending each page at
    // NewPage would break this and leave Abort unable to take back the earlier sheets.
    EXPECT_TRUE(host().printJobs().empty());
    p.EndDoc();
    EXPECT_FALSE(p.Printing());

    ASSERT_EQ(host().printJobs().size(), 1u);
    const PrintJob& job = host().printJobs()[0];
    EXPECT_EQ(job.title, "Quote 1042");
    EXPECT_EQ(job.copies, 1);
    EXPECT_EQ(job.metrics, defaultPrinterMetrics());
    ASSERT_EQ(job.pages.size(), 2u);
    ASSERT_EQ(job.pages[0].size(), 1u);
    EXPECT_EQ(job.pages[0][0].kind, CanvasOpKind::FillRect);
    EXPECT_EQ(job.pages[0][0].rect, (TRect{200, 300, 300, 350}));
    ASSERT_EQ(job.pages[1].size(), 1u);
    EXPECT_EQ(job.pages[1][0].text, "Total");
}

TEST_F(PrinterTest, AnEmptyJobIsOneBlankSheetAndTheNextJobStartsAfresh) {
    Printer().BeginDoc();
    // With no drawing in between, the page that BeginDoc opened is still sent, so the job has one
    // page and not zero.
    Printer().EndDoc();
    Printer().BeginDoc();
    Printer().Canvas().TextOut(0, 0, "x");
    // Nothing is drawn after this, but the sheet it starts still counts: the second job has the
    // page with "x" and an empty one.
    Printer().NewPage();
    Printer().EndDoc();
    ASSERT_EQ(host().printJobs().size(), 2u);
    ASSERT_EQ(host().printJobs()[0].pages.size(), 1u);
    EXPECT_TRUE(host().printJobs()[0].pages[0].empty());
    ASSERT_EQ(host().printJobs()[1].pages.size(), 2u);
    EXPECT_TRUE(host().printJobs()[1].pages[1].empty());
}

TEST_F(PrinterTest, CopiesAreSentOnceWithTheJob) {
    // Two copies are the job's copy count; the pages are not repeated here as well.
    Printer().setCopies(2);
    Printer().BeginDoc();
    Printer().Canvas().TextOut(0, 0, "x");
    Printer().EndDoc();
    ASSERT_EQ(host().printJobs().size(), 1u);
    EXPECT_EQ(host().printJobs()[0].copies, 2);
    EXPECT_EQ(host().printJobs()[0].pages.size(), 1u);
}

TEST_F(PrinterTest, ThePrintDialogsChoiceIsWhatThePrinterPrints) {
    auto* dlg = app().create<TPrintDialog>();
    dlg->Copies = 3;
    // The answer has to be in place before Execute, which returns it. Copies is set beforehand as
    // well, since accepting the dialog is what carries it to the printer.
    host().answerDialog(true);
    ASSERT_TRUE(dlg->Execute());
    EXPECT_EQ(Printer().Copies(), 3);
}

TEST_F(PrinterTest, PageSizeAndResolutionComeFromThePrinterAndHoldDuringAJob) {
    PrinterMetrics m = defaultPrinterMetrics();
    m.dpiX = 300;
    m.dpiY = 600;
    m.pageWidth = 2400;
    m.pageHeight = 6600;
    // The two resolutions differ, 300 across and 600 down, so a mix-up of the axes would show in
    // the checks below.
    host().setPrinterMetrics(m);
    TPrinter& p = Printer();
    EXPECT_EQ(p.PageWidth(), 2400);
    p.BeginDoc();
    // The host goes back to its default metrics in the middle of the job. The printer must keep
    // answering with the ones the job began with, and follow the host again once EndDoc has run.
    host().setPrinterMetrics(defaultPrinterMetrics());
    EXPECT_EQ(p.PageWidth(), 2400);
    EXPECT_EQ(p.PageHeight(), 6600);
    EXPECT_EQ(p.PixelsPerInchX(), 300);
    EXPECT_EQ(p.PixelsPerInchY(), 600);
    p.EndDoc();
    EXPECT_EQ(host().printJobs()[0].metrics, m);
    EXPECT_EQ(p.PageWidth(), defaultPrinterMetrics().pageWidth);
}

TEST_F(PrinterTest, TheCanvasMeasuresTextAtThePrintersResolution) {
    TCanvas screen;
    screen.Font.Size = 12;
    Printer().BeginDoc();
    TCanvas& c = Printer().Canvas();
    c.Font.Size = 12;
    // 12 points are 16 pixels on the screen and 100 at 600 pixels per inch: the same text is
    // 6.25 times as large, within the rounding of a screen pixel.
    EXPECT_GT(c.TextHeight("Ag"), 100);
    EXPECT_NEAR(c.TextHeight("Ag") / 6.25, screen.TextHeight("Ag"), 1.0);
    EXPECT_NEAR(c.TextWidth("Total") / 6.25, screen.TextWidth("Total"), 1.0);
    // Only the measuring was wanted, so the open job is dropped and not printed.
    Printer().Abort();
}

TEST_F(PrinterTest, AbortPrintsNothing) {
    Printer().BeginDoc();
    Printer().Canvas().TextOut(0, 0, "x");
    Printer().Abort();
    // Aborted() outlives the job it tells of; the next BeginDoc clears it.
    EXPECT_TRUE(Printer().Aborted());
    EXPECT_FALSE(Printer().Printing());
    EXPECT_TRUE(host().printJobs().empty());
    Printer().BeginDoc();
    EXPECT_FALSE(Printer().Aborted());
    EXPECT_TRUE(Printer().Canvas().ops().empty());
    Printer().EndDoc();
}

TEST_F(PrinterTest, CallsOutOfOrderRaise) {
    struct Case {
        const char* what;
        // The lambdas in the table capture nothing, which lets them convert to this plain function
        // pointer.
        void (*call)(TPrinter&);
        const char* message;
    };
    const Case cases[] = {
        {"new page", [](TPrinter& p) { p.NewPage(); }, "Printer is not currently printing"},
        {"end", [](TPrinter& p) { p.EndDoc(); }, "Printer is not currently printing"},
        {"abort", [](TPrinter& p) { p.Abort(); }, "Printer is not currently printing"},
        {"begin twice",
         [](TPrinter& p) {
             // The first call succeeds and leaves a job open, so the message checked comes from
             // the second.
             p.BeginDoc();
             p.BeginDoc();
         },
         "Printing in progress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call(Printer());
            ADD_FAILURE() << "nothing raised";
        } catch (const rtl::Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // Only the "begin twice" case leaves a job open. Calling Abort without the test would
        // itself raise after the other three.
        if (Printer().Printing()) Printer().Abort();
    }
    EXPECT_TRUE(host().printJobs().empty());
}

TEST_F(PrinterTest, AFailedJobIsNeverASilentSuccess) {
    // The host's reason must appear in the exception after the fixed opening words, so that the
    // user learns why nothing came out.
    host().failPrinting("The file /nowhere/out.pdf cannot be written.");
    Printer().BeginDoc();
    Printer().Canvas().TextOut(0, 0, "x");
    try {
        Printer().EndDoc();
        ADD_FAILURE() << "nothing raised";
    } catch (const rtl::Exception& e) {
        EXPECT_STREQ(e.what(), "The document could not be printed: The file /nowhere/out.pdf cannot be written.");
    }
    // The job is over: the next one begins normally.
    EXPECT_FALSE(Printer().Printing());
    // The failure is lifted before the next job. The final count of one also shows that the failed
    // job was not recorded.
    host().failPrinting("");
    Printer().BeginDoc();
    Printer().EndDoc();
    EXPECT_EQ(host().printJobs().size(), 1u);
}

TEST_F(PrinterTest, TextAlignmentIsRecordedWithEachText) {
    // A canvas needs no printer to record. Each operation keeps the alignment in force when it was
    // drawn, so changing TextAlign later leaves "a" aligned left.
    TCanvas c;
    c.TextOut(0, 0, "a");
    c.TextAlign = TTextAlign::taRight;
    c.TextOut(100, 0, "b");
    c.TextAlign = TTextAlign::taCenter;
    c.TextRect({0, 0, 50, 20}, 25, 0, "c");
    ASSERT_EQ(c.ops().size(), 3u);
    EXPECT_EQ(c.ops()[0].textAlign, TTextAlign::taLeft);
    EXPECT_EQ(c.ops()[1].textAlign, TTextAlign::taRight);
    EXPECT_EQ(c.ops()[2].textAlign, TTextAlign::taCenter);
}

}  // namespace
