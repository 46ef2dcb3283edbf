/*
 * Follows a text report from its band files to the printed page, and a page margin from its window
 * to settings.dat. The fixture's constructor prepares the data folder, the journeys then work the
 * windows through clicks and waits, and the files left behind are read back once the program has
 * ended. The saved letters are checked as plain text, the PDF both as extracted words and as
 * pixels of its first page.
 */
#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/com_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/rich_document.h"
#include "forms/rich_edit.h"
#include "forms/rtf_reader.h"
#include "forms/rtf_writer.h"
#include "forms/std_controls.h"
#include "windows/text/form14.h"
#include "windows/text/form30.h"
#include "windows/text/form36.h"
#include "rtl/text_file.h"
#include "windows/job/form1b.h"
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

#include <string>
#include <vector>

// A quote letter from the shop's own text report: printed and edited from the open quote, saved,
// reopened with a table corner added, and the paperwork's page margins set from the main window.
namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

// Typed into the letter, then looked for in both saved files and in the PDF.
constexpr const char* kTypedLine = "Delivery on Tuesday morning";

// settings.dat's lines as the file holds them, split at CR LF.
std::vector<std::string> settingsLines(const std::string& path) {
    const std::string bytes = rtl::readWholeFile(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Stepping over the two characters of CR LF keeps blank lines: "A\r\n\r\nB" gives "A", "" and
    // "B". The constructor below finds its lines by counting, so a dropped blank line would shift
    // them.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    // Keeps a last line that has no CR LF; a file that ends in CR LF gets no extra empty line.
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

// Puts CR LF after the last line too, so joining what settingsLines split gives the same bytes
// back, except that an unfinished last line gains its ending.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// Reduces the file to its text, so that the searches do not meet RTF control words.
std::u32string documentText(const std::string& path) {
    return forms::readRtf(rtl::readWholeFile(path)).document.flatText();
}

// Widens byte by byte, which is right for ASCII only: a UTF-8 sequence would become several
// characters.
std::u32string u32(const std::string& ascii) { return std::u32string(ascii.begin(), ascii.end()); }

// Slot 4 is the shop's "Quote Letter": a text report on quote variables whose three bands are
// written before the program starts.
class TextPaperworkTest : public JourneyTest {
protected:
    // Runs for both tests of this fixture, ahead of their startProgram(). The base class is
    // constructed first, so dataFolder() can be used here.
    TextPaperworkTest() {
        const auto band = [this](const char* name, const std::u32string& text) {
            rtl::writeWholeFile(dataFolder() + name, forms::writeRtf(forms::RichDocument::fromPlainText(text)));
        };
        // Each \r ends a paragraph. The names between << >> and || || are placeholders that the
        // merge replaces with values of the quote.
        band("admin4a.rtf", U"<<Company_Name>>\rDear <<First_Name>>,\r");
        band("admin4b.rtf", U"Letterheads, quantity ||QTY_1||\r");
        band("admin4c.rtf", U"Yours Sincerely\r");
        std::vector<std::string> lines = settingsLines(dataFolder() + "settings.dat");
        // The slot titles and kinds follow the report font's size; the variable types follow them.
        std::size_t first = 0;
        while (first + 1 < lines.size() && !(lines[first] == "Quote" && lines[first + 1] == "Y")) ++first;
        // The highest index written below is first + 30. This check only reports a failure and
        // goes on; if the "Quote", "Y" pair was not found, at() throws instead of writing past the
        // end.
        EXPECT_LT(first + 30, lines.size()) << "the report slots of settings.dat";
        // Each slot takes two lines, so slot 4 starts 3 * 2 = 6 lines after slot 1. Its variable
        // type lies behind the twelve title and kind pairs: 24 + 6 = 30.
        lines.at(first + 6) = "Quote Letter";
        lines.at(first + 7) = "#";
        lines.at(first + 30) = "Use Quote Variables";
        rtl::writeWholeFile(dataFolder() + "settings.dat", joinLines(lines));
    }
    // The merged letter's words: the company, the first item's quantity and the line typed in.
    static void expectLetter(const std::u32string& text) {
        // Neither the company nor 1000 stands in a band, so finding them shows that the
        // placeholders were filled in.
        EXPECT_NE(text.find(U"Corner Bakery"), std::u32string::npos);
        EXPECT_NE(text.find(U"1000"), std::u32string::npos);
        EXPECT_NE(text.find(u32(kTypedLine)), std::u32string::npos);
        EXPECT_NE(text.find(U"Yours Sincerely"), std::u32string::npos);
    }
};

// Runs a program of poppler-utils; false when it is not installed.
bool runPoppler(const QString& program, const QStringList& arguments) {
    // execute waits for the program to end and returns its exit code, or a negative number when it
    // cannot start or crashes, so a failed run gives false as well.
    const QString path = QStandardPaths::findExecutable(program);
    return !path.isEmpty() && QProcess::execute(path, arguments) == 0;
}

TEST_F(TextPaperworkTest, TheQuoteLetterIsMergedTouchedUpSavedPrintedAndReopenedWithATableCorner) {
    startProgram();
    const std::string letter = dataFolder() + "bakery letter.rtf";
    const std::string cornered = dataFolder() + "bakery letter with corner.rtf";
    const QString pdf = QString::fromStdString(dataFolder() + "letter.pdf");
    auto d = driver("text_paperwork");
    d.run([&](Driver& d) -> Journey {
        co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));
        co_await openFromList(d, "Corner Bakery");

        d.menu(*Form1, {"File", "Print/Edit Quote Letter..."});
        co_await d.shown(*Form14);
        d.step("merged letter");
        EXPECT_EQ(Form14->Caption(), "Quote Letter");
        co_await typeLineAndSave(d, kTypedLine, letter);

        d.click(*Form14->Button1);
        co_await d.until(&Driver::printDialogShowing, "the print dialog");
        d.answerPrintDialogToFile(pdf);
        co_await d.until([] { return !Driver::printDialogShowing(); }, "the print dialog to close");
        // A closed dialog does not mean a written file. Each poll builds a new QFileInfo, whose
        // size is 0 while the file does not exist.
        co_await d.until([&pdf] { return QFileInfo(pdf).size() > 0; }, "the printed letter");
        d.step("printed");
        // Saved and printed: leaving asks nothing.
        d.click(*Form14->Button3);
        co_await d.hidden(*Form14);

        d.menu(*Form1, {"File", "Open Saved Paperwork", "Text Based Paperwork..."});
        co_await d.fileDialog();
        d.answerFileDialog(QString::fromStdString(letter));
        co_await d.shown(*Form14);
        EXPECT_EQ(Form14->Caption(), "Saved Paperwork - [" + letter + "]");
        d.click(*Form14->ToolButton2);
        co_await d.shown(*Form30);
        d.step("table elements");
        d.click(*Form30->BitBtn1);
        co_await d.hidden(*Form30);
        // Waits for the character itself, U+250C, rather than taking the closed window as proof
        // that it has reached the letter.
        co_await d.until(
            [] { return Form14->RichEdit1->document().flatText().find(U'\u250C') != std::u32string::npos; },
            "the corner in the letter");
        d.step("corner inserted");

        d.click(*Form14->Button3);
        // The corner is an unsaved change, so leaving asks this time. The question is about not
        // saving: "No" is the answer that leads to the file dialog.
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Do you want to exit without saving?");
        d.answer("No");
        co_await d.fileDialog();
        // A second name leaves the first file as it was saved, so both can be read at the end.
        d.answerFileDialog(QString::fromStdString(cornered));
        co_await d.hidden(*Form14);
        co_await d.until([&cornered] { return QFileInfo::exists(QString::fromStdString(cornered)); },
                         "the letter saved on leaving");

        d.click(*Form1b->Button29);
        // The question may or may not come; settling first keeps boxShowing() from being asked too
        // early.
        co_await d.settle();
        if (Driver::boxShowing()) d.answer("No");
        co_await d.hidden(*Form1b);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());

    expectLetter(documentText(letter));
    const std::u32string withCorner = documentText(cornered);
    EXPECT_NE(withCorner.find(U'\u250C'), std::u32string::npos);
    EXPECT_NE(withCorner.find(u32(kTypedLine)), std::u32string::npos);

    QTemporaryDir poppler;
    const QString textFile = poppler.filePath("letter.txt");
    // At 100 dots per inch a pixel is a hundredth of an inch, which the margin sums below rely on.
    // With -singlefile the image is named page.png, without a page number.
    if (!runPoppler("pdftotext", {pdf, textFile}) ||
        !runPoppler("pdftoppm",
                    {"-r", "100", "-png", "-singlefile", "-f", "1", "-l", "1", pdf, poppler.filePath("page")}))
        GTEST_SKIP() << "poppler-utils is not installed (scripts/setup)";
    const std::string printed = rtl::readWholeFile(textFile.toStdString());
    for (const std::string words : {"Corner Bakery", "1000", kTypedLine, "Yours Sincerely"})
        EXPECT_NE(printed.find(words), std::string::npos) << words << " in " << printed;

    // The settings' margins (10 mm) stay white inside the printable area's left and top edges.
    const QImage page = QImage(poppler.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
    // A null image has no pixels, so the margin count would stay 0 without a page having been
    // looked at.
    ASSERT_FALSE(page.isNull());
    const QRectF printable = host_->currentPrinter().pageLayout().paintRect(QPageLayout::Inch);
    // 10 mm are 39.37 pixels, cut to 39, and two are taken off as slack. A printable area starting
    // 0.25 inch in would give 25 + 39 - 2 = 62.
    const int left = static_cast<int>(printable.left() * 100) + static_cast<int>(10 * 100 / 25.4) - 2;
    const int top = static_cast<int>(printable.top() * 100) + static_cast<int>(10 * 100 / 25.4) - 2;
    // The conditional picks the counter that ++ raises: a pixel darker than mid-grey counts as
    // margin if it lies in the left or the top strip, otherwise as inside.
    int darkInMargins = 0, darkInside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) (x < left || y < top ? darkInMargins : darkInside)++;
    EXPECT_EQ(darkInMargins, 0);
    // Without this an entirely blank page would pass the margin check.
    EXPECT_GT(darkInside, 0);
}

// File > Page Margins...: a unit typed after the number is refused, a number is stored in
// settings.dat as typed.
TEST_F(TextPaperworkTest, PageMarginsRefuseAUnitAndStoreTheNumberInTheSettingsFile) {
    startProgram();
    auto d = driver("page_margins");
    d.run([&](Driver& d) -> Journey {
        d.menu(*Form1, {"File", "Page Margins..."});
        co_await d.shown(*Form36);
        EXPECT_EQ(Form36->Label5->Caption(), "Page Margins are in Millimeters");
        d.type(*Form36->Edit1, "10mm");
        d.click(*Form36->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Invalid Input for Left Page Margin");
        d.answer("OK");
        co_await d.idle();
        // The refusal leaves the window open, so the same field is filled in again.
        d.type(*Form36->Edit1, "25");
        d.click(*Form36->Button1);
        co_await d.hidden(*Form36);
        // Form4 holds the margin as well; the program is not ended before the number has arrived
        // there.
        co_await d.until([] { return Form4->Edit137->Text() == "25"; }, "the left margin in the settings");
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
    const std::string settings = rtl::readWholeFile(dataFolder() + "settings.dat");
    // The leading CR LF makes 25 a whole line, so 125 would not match, and the lines after it tie
    // the match to this one place in the file.
    EXPECT_NE(settings.find("\r\n25\r\n10\r\n10\r\n10\r\n#\r\n"), std::string::npos);
}

}  // namespace
}  // namespace journeys
