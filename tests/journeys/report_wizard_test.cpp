#include "journey_fixture.h"

#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "journey_parts.h"
#include "windows/text/form14.h"
#include "windows/wizard/form13a.h"
#include "windows/wizard/form50.h"
#include "rtl/file_system.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "wizard_parts.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

class ReportWizardJourney : public JourneyTest {
protected:
    std::string bytesOf(const std::string& name) const { return rtl::readWholeFile(dataFolder() + name); }
    std::vector<std::string> files() const { return rtl::ListFiles(dataFolder(), "*"); }
    static std::vector<std::string> printCaptions() {
        std::vector<std::string> captions;
        for (forms::TMenuItem* item : startup::mainMenus().pep) captions.push_back(item->Caption());
        return captions;
    }
};

// "Cancel", and "Yes" to its question: the wizard closes.
Journey cancelWizard(Driver& d) {
    d.click(*Form50->Button17);
    co_await d.box();
    EXPECT_EQ(d.boxText(), "Are you sure you want to cancel?");
    d.answer("Yes");
    co_await d.hidden(*Form50);
}

// "Next >" pressed and the error box it brings up answered.
Journey nextRefused(Driver& d, const std::string& text) {
    d.click(*Form50->Button1);
    co_await d.box();
    EXPECT_EQ(d.boxText(), text);
    d.answer("OK");
    co_await d.until([] { return !Driver::boxShowing(); }, "the error to close");
}

TEST_F(ReportWizardJourney, TheWizardChecksItsFirstPageAndLeavesNothingBehindOnCancel) {
    startProgram();
    const std::string settingsBefore = bytesOf("settings.dat");
    const std::vector<std::string> filesBefore = files();
    const std::vector<std::string> captionsBefore = printCaptions();
    auto d = driver("report_wizard");
    d.run([&](Driver& d) -> Journey {
        co_await openWizard(d);
        EXPECT_TRUE(Form50->Panel1->Visible());
        d.step("report type");
        co_await nextRefused(d, "Invalid Input Report Title");
        d.type(*Form50->Edit1, "Wizard Letter");
        co_await d.idle();
        co_await nextRefused(d, "Please select a Type of Report");

        // The title bar's close: Cancel without a question.
        d.closeWindow(*Form50);
        co_await d.hidden(*Form50);

        co_await openWizard(d);
        EXPECT_EQ(Form50->Edit1->Text(), "");
        for (forms::TPanel* tile :
             {Form50->Panel2, Form50->Panel3, Form50->Panel4, Form50->Panel5, Form50->Panel6, Form50->Panel7})
            EXPECT_EQ(tile->BevelOuter(), forms::TBevelCut::bvRaised);
        co_await cancelWizard(d);
    });
    EXPECT_EQ(files(), filesBefore);
    EXPECT_EQ(bytesOf("settings.dat"), settingsBefore);
    EXPECT_EQ(printCaptions(), captionsBefore);
}

// The job sheet's note, every time its tile is clicked.
Journey jobSheetTile(Driver& d) {
    d.click(*Form50->Panel6);
    co_await d.box();
    co_await passNote(d,
                      "Please note this wizard will only make a basic job sheet. For a comprehensive job sheet it is "
                      "best to use the example supplied with this software, then adjusted to suit.");
}

TEST_F(ReportWizardJourney, AQuoteLetterIsAnsweredPageByPageWithAVariableAndAFormattedSummary) {
    startProgram();
    const std::string settingsBefore = bytesOf("settings.dat");
    const std::vector<std::string> filesBefore = files();
    const std::vector<std::string> captionsBefore = printCaptions();
    auto d = driver("report_wizard_quote");
    d.run([&](Driver& d) -> Journey {
        co_await openWizard(d);
        d.click(*Form50->Panel2);
        co_await d.until([] { return Form50->Panel2->BevelOuter() == forms::TBevelCut::bvLowered; },
                         "the Quote Letter tile lowered");
        d.step("six tiles");
        d.type(*Form50->Edit1, "Wizard Quote Letter");
        co_await d.idle();
        co_await nextTo(d, *Form50->Panel10);
        co_await nextTo(d, *Form50->Panel12);
        d.step("right hand header proposal");
        co_await nextTo(d, *Form50->Panel13);

        // Insert Variable at the end of the header text.
        d.click(*Form50->RichEdit1);
        d.click(*Form50->Button5);
        co_await d.shown(*Form13a);
        d.step("insert variable");
        d.chooseFromList(Driver::widget(*Form13a->ComboBox1), QStringLiteral("Address Line 2"));
        co_await d.idle();
        d.click(*Form13a->Button1);
        co_await d.hidden(*Form13a);
        co_await d.until([] { return Form50->RichEdit1->Text().find("<<Address2>>") != std::string::npos; },
                         "the token in the header text");

        // A word typed in the header summary, made bold and centred with the tool bar.
        co_await nextTo(d, *Form50->Panel16);
        d.type(*Form50->Editor4, "Welcome");
        co_await d.until([] { return Form50->Editor4->Text() == "Welcome"; }, "the word in the summary");
        // The word selected with the keys, as a person does: to the start, then Shift+End.
        co_await d.idle();
        QWidget* summary = Driver::widget(*Form50->Editor4);
        QTest::keyClick(summary, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(summary, Qt::Key_End, Qt::ShiftModifier);
        co_await d.until([] { return Form50->Editor4->SelLength() == 7; }, "the word selected");
        d.click(*Form50->BoldButton);
        co_await d.idle();
        d.click(*Form50->CenterAlign);
        co_await d.until([] { return Form50->CenterAlign->Down(); }, "Align Center pressed");
        EXPECT_TRUE(Form50->BoldButton->Down());
        EXPECT_TRUE(Form50->Editor4->SelAttributes().Style() & forms::fsBold);
        EXPECT_EQ(Form50->Editor4->Paragraph().Alignment(), forms::TAlignment::taCenter);
        d.step("formatted summary");

        co_await nextTo(d, *Form50->Panel20);
        d.step("table details with sample report");

        // Back to the first page: the job sheet tile tells its note every time.
        for (int i = 0; i < 20 && !Form50->Panel1->Visible(); ++i) {
            d.click(*Form50->Button2);
            co_await d.idle();
        }
        EXPECT_TRUE(Form50->Panel1->Visible());
        co_await jobSheetTile(d);
        co_await jobSheetTile(d);

        co_await cancelWizard(d);
    });
    EXPECT_EQ(files(), filesBefore);
    EXPECT_EQ(bytesOf("settings.dat"), settingsBefore);
    EXPECT_EQ(printCaptions(), captionsBefore);
}

// A quote letter answered with the tile's proposals through every page to Finish: the slot's three
// templates are written, the slot registered as a text report and listed in the menus.
TEST_F(ReportWizardJourney, AQuoteLetterFinishedBecomesATextReportInTheNextFreeSlot) {
    startProgram();
    const std::vector<std::string> filesBefore = files();
    int slot = 0;
    std::string headerTitle;
    const QString pdf = QString::fromStdString(dataFolder() + "wizard letter.pdf");
    auto d = driver("report_wizard_finish");
    d.run([&](Driver& d) -> Journey {
        co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));
        co_await openFromList(d, "Corner Bakery");
        co_await openWizard(d);
        slot = startup::run().CurrentReportSlot;
        d.click(*Form50->Panel2);
        co_await d.until([] { return Form50->Panel2->BevelOuter() == forms::TBevelCut::bvLowered; },
                         "the quote letter tile");
        d.type(*Form50->Edit1, "Wizard Quote Letter");
        co_await d.idle();
        co_await nextTo(d, *Form50->Panel30);
        d.step("footer summary");
        headerTitle = Form50->Edit4->Text();
        // From the footer summary one press finishes and asks about the preview.
        d.click(*Form50->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Would you like to preview your report first?");
        d.answer("Yes");
        // The letter merged with the open quote, printed into a PDF; the wizard waits behind it.
        co_await d.shown(*Form14);
        d.step("preview");
        EXPECT_EQ(Form14->Caption(), "Wizard Quote Letter");
        co_await printViewEditToPdf(d, pdf);
        d.click(*Form14->Button3);
        co_await d.settle();
        if (Driver::boxShowing()) d.answer("Yes");
        co_await d.hidden(*Form14);
        EXPECT_TRUE(Form50->Visible());
        d.click(*Form50->Button1);
        co_await d.hidden(*Form50);
    });
    ASSERT_GT(slot, 0);
    const std::string n = std::to_string(slot);
    // Of the reports' files, the three templates are new and nothing else (no scratch document).
    std::vector<std::string> added;
    for (const std::string& f : files())
        if (std::find(filesBefore.begin(), filesBefore.end(), f) == filesBefore.end() && f.rfind("admin", 0) == 0)
            added.push_back(f);
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added, (std::vector<std::string>{"admin" + n + "a.rtf", "admin" + n + "b.rtf", "admin" + n + "c.rtf"}));
    ASSERT_FALSE(headerTitle.empty());
    EXPECT_NE(bytesOf("admin" + n + "a.rtf").find(headerTitle), std::string::npos) << headerTitle;
    // The per-item part holds the box-drawn table's rules.
    EXPECT_NE(bytesOf("admin" + n + "b.rtf").find("\\u9474?"), std::string::npos);
    EXPECT_NE(bytesOf("admin" + n + "c.rtf").find("Yours Sincerely"), std::string::npos);
    EXPECT_NE(bytesOf("settings.dat").find("Wizard Quote Letter"), std::string::npos);
    const std::vector<std::string> captions = printCaptions();
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Print/Edit Wizard Quote Letter..."), captions.end());

    QTemporaryDir poppler;
    const QString textFile = poppler.filePath("letter.txt");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty() || QProcess::execute(pdftotext, {pdf, textFile}) != 0)
        GTEST_SKIP() << "poppler-utils is not installed (scripts/setup)";
    const std::string printed = rtl::readWholeFile(textFile.toStdString());
    for (const std::string& words :
         {headerTitle, std::string("Corner Bakery"), std::string("1000"), std::string("Yours Sincerely")})
        EXPECT_NE(printed.find(words), std::string::npos) << words << " in " << printed;
}

// The places, in points from the page's left edge, of the vertical strokes of the box-drawn table
// whose heading names "Details", on each of its printed lines from its top border to its bottom
// one (keyed by the line's top), as pdftotext -bbox reads the PDF. A word is measured glyph by
// glyph: the box pieces are as wide as in a line of pieces alone, the other glyphs share the rest
// of the word's width.
std::map<int, std::vector<double>> tableStrokes(const QString& pdftotext, const QString& pdf, int& headingLine) {
    QProcess run;
    run.start(pdftotext, {"-bbox", pdf, "-"});
    run.waitForFinished();
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    static const QString pieces = QStringLiteral("\u2502\u250c\u2510\u2514\u2518\u251c\u2524\u252c\u2534\u253c");
    static const QString rules = pieces + QStringLiteral("\u2500");
    struct Word {
        double xMin, xMax;
        int line;
        QList<uint> text;
    };
    std::vector<Word> words;
    double pieceWidth = 0;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        Word w{m.captured(1).toDouble(), m.captured(3).toDouble(), static_cast<int>(std::lround(m.captured(2).toDouble())),
               m.captured(5).toUcs4()};
        if (std::all_of(w.text.begin(), w.text.end(), [&](uint c) { return rules.contains(QChar(c)); }))
            pieceWidth = (w.xMax - w.xMin) / static_cast<double>(w.text.size());
        if (m.captured(5).contains(QStringLiteral("Details"))) headingLine = w.line;
        words.push_back(std::move(w));
    }
    std::map<int, std::vector<double>> strokes;
    for (const Word& w : words) {
        const auto isPiece = [&](uint c) { return rules.contains(QChar(c)); };
        const double boxes = static_cast<double>(std::count_if(w.text.begin(), w.text.end(), isPiece));
        const double others = static_cast<double>(w.text.size()) - boxes;
        const double glyph = others > 0 ? (w.xMax - w.xMin - boxes * pieceWidth) / others : 0;
        double x = w.xMin;
        for (uint c : w.text) {
            if (pieces.contains(QChar(c))) strokes[w.line].push_back(x + pieceWidth / 2);
            x += isPiece(c) ? pieceWidth : glyph;
        }
    }
    for (auto& [line, xs] : strokes) std::sort(xs.begin(), xs.end());
    // The table: the line above the heading down to the first line after it with a bottom corner.
    const auto heading = strokes.find(headingLine);
    if (heading == strokes.end() || heading == strokes.begin()) return {};
    int bottom = headingLine;
    for (const Word& w : words)
        if (w.line > headingLine && w.text.contains(0x2514u) && (bottom == headingLine || w.line < bottom))
            bottom = w.line;
    std::map<int, std::vector<double>> table(std::prev(heading), strokes.upper_bound(bottom));
    return table;
}

// A quote letter for one run of two items, written by the wizard with the widths it proposes and
// printed: the vertical strokes of every line of the table stand under the heading's.
TEST_F(ReportWizardJourney, AWizardLetterOfTwoItemsKeepsEveryRowsBordersUnderTheHeadings) {
    startProgram();
    const QString pdf = QString::fromStdString(dataFolder() + "two items.pdf");
    auto d = driver("report_wizard_columns");
    d.run([&](Driver& d) -> Journey {
        co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));
        co_await openFromList(d, "Corner Bakery");
        d.click(*Form1b->Button15);
        co_await enterItem(d, kLetterheads);
        co_await d.shown(*Form1b);
        co_await openWizard(d);
        d.click(*Form50->Panel4);
        co_await d.until([] { return Form50->Panel4->BevelOuter() == forms::TBevelCut::bvLowered; },
                         "the tile of the quote letter for one run");
        d.type(*Form50->Edit1, "Two Items Letter");
        co_await d.idle();
        co_await nextTo(d, *Form50->Panel30);
        d.click(*Form50->Button1);
        co_await d.box();
        d.answer("Yes");
        co_await d.shown(*Form14);
        co_await printViewEditToPdf(d, pdf);
        d.click(*Form14->Button3);
        co_await d.settle();
        if (Driver::boxShowing()) d.answer("Yes");
        co_await d.hidden(*Form14);
        d.click(*Form50->Button1);
        co_await d.hidden(*Form50);
    });
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed (scripts/setup)";
    int heading = -1;
    const std::map<int, std::vector<double>> strokes = tableStrokes(pdftotext, pdf, heading);
    ASSERT_TRUE(strokes.count(heading)) << "the heading row";
    const std::vector<double>& columns = strokes.at(heading);
    ASSERT_GE(columns.size(), 3u);
    // The top border, the heading, and per item its rule and at least two rows; the bottom border.
    EXPECT_GE(strokes.size(), 2u + 2u * 3u);
    for (const auto& [line, xs] : strokes) {
        ASSERT_EQ(xs.size(), columns.size()) << "the line at " << line;
        for (std::size_t k = 0; k < xs.size(); ++k) EXPECT_NEAR(xs[k], columns[k], 0.75) << "the line at " << line;
    }
}

}  // namespace
}  // namespace journeys
