/*
 * Drives the program through one long session and then checks what it left on disk: three PDFs,
 * the saved page file and the settings. The steps inside the journey only read what needs a window
 * to be showing, such as the page's texts and the titles, and keep it in locals declared outside,
 * because most comparisons run after the program has ended. The checks that read the PDFs come
 * last, since they need external tools and are skipped without them.
 */
#include "graphic_publishing_parts.h"
#include "journey_fixture.h"
#include "journey_parts.h"
#include "printed_page_parts.h"
#include "saved_jobs.h"

#include "forms/glyph_bit_btn.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/job_price.h"
#include "jobs/sheet_view.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report1_p.h"
#include "windows/text/form36.h"
#include "rtl/numbers.h"
#include "rtl/text_file.h"
#include "windows/job/form1b.h"
#include "windows/job/form1d.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// Corner Bakery's graphic quote printed into the page margins as a PDF, saved as a ".rpt" file,
// reopened from the File menu without the job and printed again; the monthly sales chart printed
// by the same command.
namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

// The preview's print command answered into a PDF file, until the file is written.
Journey printToPdf(Driver& d, const QString& pdf) {
    d.clickAt(*report1_p->BitBtn13, QPoint(10, 10));
    co_await d.until(&Driver::printDialogShowing, "the print dialog");
    d.answerPrintDialogToFile(pdf);
    co_await d.until([] { return !Driver::printDialogShowing(); }, "the print dialog to close");
    // The closed dialog does not prove that the file is there. A missing file has size 0, just
    // like an empty one, so this one test covers both, and a new QFileInfo per poll avoids a
    // cached size.
    co_await d.until([&pdf] { return QFileInfo(pdf).size() > 0; }, "the printed page");
}

// The words of a page printed into a PDF, and its first page as a picture of 100 dpi ("page.png"
// in the folder); false when poppler-utils is not installed.
bool readPrinted(const QString& pdf, const QTemporaryDir& folder, std::string& words) {
    const std::optional<std::string> text = pdfText(pdf);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // With -singlefile the tool adds no page number, so the root name "page" becomes exactly
    // "page.png". QProcess::execute waits for the tool to end and gives a non-zero or negative
    // result if it fails or cannot start, so the picture is complete when this goes on.
    if (!text || pdftoppm.isEmpty() ||
        QProcess::execute(pdftoppm, {"-r", "100", "-png", "-singlefile", "-f", "1", "-l", "1", pdf,
                                     folder.filePath(QStringLiteral("page"))}) != 0)
        return false;
    words = *text;
    return true;
}

class GraphicPrintingTest : public JourneyTest {};

TEST_F(GraphicPrintingTest, TheQuoteIsPrintedIntoTheMarginsSavedReopenedAndPrintedAgainAndTheChartPrinted) {
    startProgram();
    const QString printed = QString::fromStdString(dataFolder() + "quote.pdf");
    const QString reprinted = QString::fromStdString(dataFolder() + "reopened.pdf");
    const QString chart = QString::fromStdString(dataFolder() + "chart.pdf");
    const std::string rpt = dataFolder() + "order.rpt";
    // The journey captures these by reference, so they must outlive it: it fills them while the
    // windows are up, and the checks below read them.
    std::string saved;
    std::vector<Placed> published;
    std::string chartTitle, quoteTitle;
    auto d = driver("graphic_printing");
    d.run([&](Driver& d) -> Journey {
        // A job in progress: the month's sale the chart shows.
        co_await jobFromQuote(d, "Harbour Florist", "florist.pjf");
        co_await graphicQuoteReport(d);
        // The designer is still showing when graphicQuoteReport ends, so it is closed before the
        // main window's menu is used.
        d.click(*report1->Button21);
        co_await d.hidden(*report1);

        d.menu(*Form1, {"File", QString::fromStdString(std::string("Print/Edit ") + kBakeryQuoteTitle + "...")});
        co_await d.shown(*report1_p);
        // Kept for two comparisons: with the page reopened from the file, and with the fixed
        // kBakeryPage at the end.
        published = pageTexts();
        quoteTitle = std::string(kBakeryQuoteTitle) + " " + jobs::SheetView::jobNumber().Text() + " - Corner Bakery";

        d.clickAt(*report1_p->BitBtn14, QPoint(10, 10));
        co_await d.shown(*Form36);
        EXPECT_EQ(Form36->Label5->Caption(), "Page Margins are in Millimeters");
        d.type(*Form36->Edit1, "25");
        d.step("page margins");
        d.click(*Form36->Button1);
        co_await d.hidden(*Form36);
        // Printing starts only once the new margin has reached the settings, as the picture check
        // at the end relies on the 25 mm.
        co_await d.until([] { return Form4->Edit137->Text() == "25"; }, "the left margin in the settings");

        co_await printToPdf(d, printed);
        d.step("printed");

        d.click(*report1_p->BitBtn12);
        co_await d.fileDialog();
        d.answerFileDialog(QString::fromStdString(rpt));
        co_await d.until([&rpt] { return QFileInfo::exists(QString::fromStdString(rpt)); }, "the saved page");
        // The file exists as soon as it is created, so the program is left to come to rest before
        // the content is read.
        co_await d.idle();
        saved = rtl::readWholeFile(rpt);
        d.click(*report1_p->Button21);
        co_await d.hidden(*report1_p);

        d.menu(*Form1, {"File", "Open Saved Paperwork", "Graphic Based Paperwork... "});
        co_await d.shown(*report1_p);
        // An empty page here proves that the texts compared after opening come from the file and
        // are not left over from the earlier preview.
        EXPECT_EQ(pageTexts(), std::vector<Placed>{}) << "the page opens empty";
        d.click(*report1_p->BitBtn11);
        co_await d.fileDialog();
        d.answerFileDialog(QString::fromStdString(rpt));
        // The caption carries the full path of the file, so it marks the moment when the opened
        // page can be compared and printed.
        co_await d.until([&rpt] { return report1_p->Caption() == "Open Saved Paperwork - " + rpt; },
                         "the caption of the opened file");
        d.step("reopened");
        EXPECT_EQ(pageTexts(), published);
        co_await printToPdf(d, reprinted);
        d.click(*report1_p->Button21);
        co_await d.hidden(*report1_p);

        d.click(*Form1b->Button29);
        co_await d.shown(*form1d);
        d.click(*form1d->Button2);  // not saved
        co_await d.hidden(*Form1b);

        // The year's menu text is taken from the item itself, so the test holds whatever year it
        // shows.
        d.menu(*Form1, {"Statistics", "Sales per Month", QString::fromStdString(Form1->Year11->Caption())});
        co_await d.shown(*report1_p);
        d.step("monthly chart");
        chartTitle = report1_p->Caption();
        co_await printToPdf(d, chart);
        d.click(*report1_p->Button21);
        co_await d.hidden(*report1_p);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());

    EXPECT_EQ(published, kBakeryPage);
    const std::string settings = rtl::readWholeFile(dataFolder() + "settings.dat");
    // The 25 typed above must stand directly before three lines of 10, which this journey never
    // types, and a "#" line. The leading line break makes it a whole line, so 125 would not match.
    EXPECT_NE(settings.find("\r\n25\r\n10\r\n10\r\n10\r\n#\r\n"), std::string::npos);
    // Only the presence of each marker is checked, not the order in which they stand.
    for (const char* marker : {"//shapes\r\n", "// image\r\n", "// richedits\r\n", "//shapesvar\r\n", "//finish\r\n"})
        EXPECT_NE(saved.find(marker), std::string::npos) << marker;
    EXPECT_NE(saved.find("Corner Bakery"), std::string::npos);

    // One folder per PDF, because readPrinted names its picture "page.png" each time and would
    // overwrite the one before. The folder "first" must live until its picture is loaded below, as
    // the folders are deleted with these objects.
    QTemporaryDir first, again, chartFolder;
    std::string words, wordsAgain, chartWords;
    // GTEST_SKIP leaves the test here, so whatever can be checked without the tools has to stand
    // above this point.
    if (!readPrinted(printed, first, words) || !readPrinted(reprinted, again, wordsAgain) ||
        !readPrinted(chart, chartFolder, chartWords))
        GTEST_SKIP() << "poppler-utils is not installed (scripts/setup)";
    // 1000 and 750 are the first quantities of the two items, one from each copy of the
    // "<<QTY_1>>" text.
    for (const char* text : {"Corner Bakery", "1000", "750"})
        EXPECT_NE(words.find(text), std::string::npos) << text << " in " << words;
    EXPECT_EQ(wordsAgain, words);
    EXPECT_NE(chartWords.find(chartTitle), std::string::npos) << chartTitle << " in " << chartWords;
    // Each file is titled as the document it holds: the quote by its report, number and customer,
    // the reopened page by its file's name, the chart by its caption.
    EXPECT_EQ(pdfTitle(printed), quoteTitle);
    EXPECT_EQ(pdfTitle(reprinted), "order");
    EXPECT_EQ(pdfTitle(chart), chartTitle);
    EXPECT_EQ(wordsWithCutDescenders(printed), std::vector<std::string>{});
    // The expected amount is read from the florist job's own file and formatted as money, so no
    // price is written into the test. The value must be present before it is dereferenced.
    const std::optional<long double> sale = jobs::readJobPrice(dataFolder() + "florist.pjf");
    ASSERT_TRUE(sale.has_value());
    EXPECT_NE(chartWords.find(rtl::MoneyText(*sale)), std::string::npos) << chartWords;

    // Nothing prints left of the 25 mm margin, measured from the printable area's left edge.
    const QImage page = QImage(first.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
    // A picture that failed to load has no pixels: the loops would not run and the margin would
    // count as clean.
    ASSERT_FALSE(page.isNull());
    const QRectF printable = host_->currentPrinter().pageLayout().paintRect(QPageLayout::Inch);
    // At 100 dpi an inch is 100 pixels, so 25 mm is 25 * 100 / 25.4 = 98.4, cut to 98. Two pixels
    // are taken off for rounding and soft edges: with a printable area starting at 0.25 inch, the
    // limit is 25 + 98 - 2 = 121.
    const int left = static_cast<int>(printable.left() * 100) + static_cast<int>(25 * 100 / 25.4) - 2;
    int darkInMargin = 0, darkInside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) (x < left ? darkInMargin : darkInside)++;
    EXPECT_EQ(darkInMargin, 0);
    // Without this a blank page would pass the margin check.
    EXPECT_GT(darkInside, 0);
}

}  // namespace
}  // namespace journeys
