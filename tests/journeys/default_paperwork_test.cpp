#include "journey_fixture.h"
#include "journey_parts.h"
#include "printed_page_parts.h"

#include "forms/com_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "gui/convert.h"
#include "jobs/item_slot.h"
#include "jobs/sheet_view.h"
#include "paperwork/graphic/publish_layout.h"
#include "windows/graphic/report1_p.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "windows/job/form10.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

const ItemInputs kCards{
    "Business Cards", "Digital Colour Press", "Gloss Art 250gsm SRA3 (320x450mm)", {"250", "500", "1000"}, "1"};

// The texts of the preview's page, one a line.
std::string pageText() {
    std::string page;
    for (const auto& e : report1_p->PreviewTexts)
        if (e->Top() > -2000) page += e->Text() + "\n";
    return page;
}

// Each value is on the page, none of the absent ones, and no token is left.
void expectOnPage(const std::string& report, const std::vector<std::string>& values,
                  const std::vector<std::string>& absent) {
    const std::string page = pageText();
    for (const std::string& v : absent) EXPECT_EQ(page.find(v), std::string::npos) << report << " shows " << v;
    EXPECT_FALSE(paperwork::holdsLeftoverToken(page)) << report << ":\n" << page;
    for (const std::string& v : values) {
        ASSERT_FALSE(v.empty()) << report;
        EXPECT_NE(page.find(v), std::string::npos) << report << " lacks \"" << v << "\" in\n" << page;
    }
}

const jobs::ItemSlot& item(bool quote, int k) { return jobs::slotStore().slot(jobs::SlotNumber(quote, k)); }

// A new customer's quote: the first item through the guided editor, the second through it too and
// then its third quantity changed in the Run Details window; both included and the sheet saved.
Journey quoteWithTwoItems(Driver& d) {
    d.menu(*Form1, {"File", "New Quote/Job..."});
    co_await d.shown(*Form1b);
    d.type(*Form1b->Edit2, "Harbour Deli");
    d.type(*Form1b->Edit23, "Sam");
    d.type(*Form1b->Edit4, "01632 960555");
    d.click(*Form1b->Button15);
    co_await enterItem(d, kCards);
    co_await d.shown(*Form1b);
    d.click(*Form1b->Button15);
    co_await enterItem(d, kLetterheads);
    co_await d.shown(*Form1b);

    d.clickRow(Driver::widget(*Form1b->ListBox1), 1);
    d.click(*Form1b->Button16);
    co_await d.shown(*Form2);
    d.type(*Form2->ComboBox43, "4000");
    co_await d.idle();
    d.step("run details");
    d.click(*Form2->Button1);
    co_await d.hidden(*Form2);
    co_await d.shown(*Form1b);
    EXPECT_EQ(item(true, 2).text("ComboBox43"), "4000");
    for (forms::TCheckBox* box : {Form1b->CheckBox6, Form1b->CheckBox7})
        if (!box->Checked()) d.click(*box);
    co_await d.idle();
    co_await saveSheet(d, QStringLiteral("harbour.pjf"));
}

// The text of the PDF (pdftotext), its first page rendered beside the journey's screenshots
// (pdftoppm); empty when poppler-utils is missing.
std::string pdfText(const QString& pdf, const QString& pagePicture) {
    const auto run = [](const QString& program, const QStringList& arguments) {
        const QString path = QStandardPaths::findExecutable(program);
        return !path.isEmpty() && QProcess::execute(path, arguments) == 0;
    };
    QTemporaryDir scratch;
    const QString text = scratch.filePath("page.txt");
    if (!run("pdftotext", {pdf, text}) ||
        !run("pdftoppm", {"-r", "100", "-png", "-singlefile", "-f", "1", "-l", "1", pdf, pagePicture}))
        return {};
    // Qt writes "ff", "fi" and "fl" as their ligatures, which pdftotext gives as single letters.
    QString printed = QString::fromUtf8(rtl::readWholeFile(text.toStdString()));
    for (const auto& [ligature, letters] :
         {std::pair{u'\uFB00', "ff"}, {u'\uFB01', "fi"}, {u'\uFB02', "fl"}, {u'\uFB03', "ffi"}, {u'\uFB04', "ffl"}})
        printed.replace(QChar(ligature), QLatin1String(letters));
    return printed.toStdString();
}

// The printed page as a reader sees it: titled by its report, job number and customer; every word
// with a descender whole; every line the preview shows (all of them) printed.
void expectPrintedPage(const QString& pdf, const std::string& documentTitle, const std::vector<std::string>& shown) {
    const std::optional<std::string> title = pdfTitle(pdf);
    const std::optional<std::vector<std::string>> cut = wordsWithCutDescenders(pdf);
    const std::optional<std::vector<PrintedWord>> words = pdfWords(pdf);
    if (!title || !cut || !words) {
        ADD_FAILURE() << documentTitle << ": the PDF cannot be read (poppler-utils, scripts/setup)";
        return;
    }
    EXPECT_EQ(*title, rtl::toUtf8(documentTitle));
    EXPECT_EQ(*cut, std::vector<std::string>{}) << documentTitle << ": descenders cut off";
    std::string rows;
    for (const std::string& row : printedRows(*words)) rows += " " + row + " ";
    for (const std::string& line : shown)
        if (!oneSpaced(line).empty()) {
            EXPECT_NE(rows.find(" " + oneSpaced(line) + " "), std::string::npos)
                << documentTitle << ": the preview's \"" << line << "\" is not printed in\n" << rows;
        }
}

// File > Print/Edit of a report: its preview shows (a screenshot kept), holds the values and none of
// the absent ones, and shows every line of its texts at the widths they print; it is printed to a PDF,
// offered under the document's title, that holds the values too; the preview is then closed.
Journey printEdit(Driver& d, const std::string& pdfFolder, const char* title, const std::vector<std::string>& values,
                  const std::vector<std::string>& absent = {}, const std::string& savedPage = {}) {
    d.menu(*Form1, {"File", QString("Print/Edit %1...").arg(title)});
    co_await d.shown(*report1_p);
    const QString name = QString(title).toLower().replace(' ', '_');
    d.step(name + "_preview");
    expectOnPage(title, values, absent);
    const std::vector<std::string> shown = previewLinesShown();
    EXPECT_EQ(shown, previewLines()) << title << ": the preview hides lines";

    const std::string documentTitle = std::string(title) + " " + jobs::SheetView::jobNumber().Text() + " - Harbour Deli";
    const QString pdf = QString::fromStdString(pdfFolder) + name + ".pdf";
    d.click(*report1_p->BitBtn13);
    co_await d.until(&Driver::printDialogShowing, "the print dialog");
    co_await d.until([&documentTitle] { return offeredPdfName().endsWith("/" + gui::qs(documentTitle) + ".pdf"); },
                     "the document's title offered as the PDF's name");
    d.answerPrintDialogToFile(pdf);
    co_await d.until([] { return !Driver::printDialogShowing(); }, "the print dialog to close");
    co_await d.until([&pdf] { return QFileInfo(pdf).size() > 0; }, "the printed report");
    if (!savedPage.empty()) {
        d.click(*report1_p->BitBtn12);
        co_await d.fileDialog();
        d.answerFileDialog(QString::fromStdString(savedPage));
        co_await d.until([&savedPage] { return QFileInfo::exists(QString::fromStdString(savedPage)); },
                         "the saved page");
    }
    d.click(*report1_p->Button21);
    co_await d.hidden(*report1_p);

    const std::string printed = pdfText(pdf, QStringLiteral(PRESSVANE_GUI_OUTPUT "/") + name + "_pdf");
    if (printed.empty()) {
        ADD_FAILURE() << "poppler-utils is not installed (scripts/setup)";
        co_return;
    }
    for (const std::string& v : values)
        EXPECT_NE(printed.find(rtl::toUtf8(v)), std::string::npos) << title << " PDF lacks \"" << v << "\" in\n"
                                                                   << printed;
    expectPrintedPage(pdf, documentTitle, shown);
}

using DefaultPaperworkTest = JourneyTest;

// A new customer's quote of two items printed with the Quote a new data folder starts with: every
// quantity and price of both items and the totals with tax as the job window holds them.
TEST_F(DefaultPaperworkTest, ANewCustomersQuoteOfTwoItemsPrintsWithTheDefaultQuote) {
    startProgram();
    auto d = driver("default_quote");
    d.run([&](Driver& d) -> Journey {
        co_await quoteWithTwoItems(d);
        std::vector<std::string> values = {"Morgan Print Works Ltd", "Harbour Deli",
                                           "Quote No.: " + jobs::SheetView::jobNumber().Text()};
        for (int k = 1; k <= 2; ++k)
            for (const char* field :
                 {"ComboBox1", "ComboBox40", "ComboBox42", "ComboBox43", "Edit9", "Edit10", "Edit11"})
                values.push_back(item(true, k).text(field));
        for (int c = 0; c < 3; ++c) {
            const jobs::SheetColumn column = jobs::SheetView::column(c);
            for (const forms::TEdit* total : {column.excludingTax, column.tax, column.total})
                values.push_back(total->Text());
        }
        co_await printEdit(d, dataFolder(), "Quote", values);

        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

// The quote made a job (each item's first run copied to a job), its Job Sheet with the production
// details and no price, and its Tax Invoice with each job's quantity and price and the totals,
// saved as ".rpt" from the preview and opened again.
TEST_F(DefaultPaperworkTest, TheQuoteMadeAJobPrintsItsJobSheetAndTaxInvoice) {
    startProgram();
    auto d = driver("default_job");
    d.run([&](Driver& d) -> Journey {
        co_await quoteWithTwoItems(d);
        d.menu(*Form1, {"Quotes", "Copy Details from Quotes to Job Sheets..."});
        co_await d.shown(*Form10);
        for (int k = 1; k <= 2; ++k) {
            const forms::TComboBox& runs = *Form10->runChoice(k);
            d.chooseFromList(Driver::widget(runs), QString::fromStdString(runs.Items()[0]));
        }
        co_await d.idle();
        d.click(*Form10->Button1);
        co_await d.hidden(*Form10);
        co_await d.box();
        d.answer("No");
        co_await d.until([] { return Form1b->ListBox2->Items().Count() == 2; }, "the two job items");
        for (forms::TCheckBox* box : {Form1b->CheckBox1, Form1b->CheckBox2})
            if (!box->Checked()) d.click(*box);
        co_await d.idle();
        co_await saveSheet(d, QStringLiteral("harbour.pjf"));

        const std::string number = jobs::SheetView::jobNumber().Text();
        std::vector<std::string> sheet = {"Job No.: " + number, "Customer: Harbour Deli"};
        std::vector<std::string> invoice = {"Morgan Print Works Ltd", "Harbour Deli", "Job No.: " + number};
        for (int k = 1; k <= 2; ++k) {
            sheet.push_back(item(false, k).text("ComboBox1"));
            sheet.push_back("Quantity: " + item(false, k).text("ComboBox21"));
            sheet.push_back("Press: " + item(false, k).text("ComboBox41"));
            sheet.push_back("Stock: " + item(false, k).text("ComboBox2"));
            for (const char* field : {"ComboBox1", "ComboBox21", "Edit8"})
                invoice.push_back(item(false, k).text(field));
        }
        const jobs::SheetColumn job = jobs::SheetView::column(3);
        for (const forms::TEdit* total : {job.excludingTax, job.tax, job.total}) invoice.push_back(total->Text());
        // The Job Sheet carries no price.
        const std::vector<std::string> prices = {item(false, 1).text("Edit8"), item(false, 2).text("Edit8")};
        co_await printEdit(d, dataFolder(), "Job Sheet", sheet, prices);
        const std::string saved = dataFolder() + "harbour invoice.rpt";
        const std::vector<std::string> none;
        co_await printEdit(d, dataFolder(), "Tax Invoice", invoice, none, saved);

        // The saved invoice opened again in an empty preview holds what was printed.
        d.menu(*Form1, {"File", "Open Saved Paperwork", "Graphic Based Paperwork... "});
        co_await d.shown(*report1_p);
        d.click(*report1_p->BitBtn11);
        co_await d.fileDialog();
        d.answerFileDialog(QString::fromStdString(saved));
        co_await d.until([&saved] { return report1_p->Caption() == "Open Saved Paperwork - " + saved; },
                         "the saved invoice opened");
        d.step("saved_invoice_reopened");
        expectOnPage("the reopened Tax Invoice", invoice, {});
        d.click(*report1_p->Button21);
        co_await d.hidden(*report1_p);

        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
