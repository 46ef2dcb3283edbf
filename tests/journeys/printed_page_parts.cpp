/*
 * Reads a printed PDF back through poppler's command-line programs, and the preview through its
 * widgets, so that tests can compare the two. The PDF readers go through runPoppler, and a failed
 * run comes out as nullopt, which is different from an empty result. pdfWords is the base:
 * printedRows groups its words into rows, and wordsWithCutDescenders lays their boxes over a
 * rendered picture of the same page. The two preview readers walk the PreviewTexts of report1_p,
 * which must exist by then.
 */
#include "printed_page_parts.h"

#include "support/journey_driver.h"

#include "forms/canvas.h"
#include "forms/rich_edit.h"
#include "windows/graphic/report1_p.h"
#include "rtl/text.h"
#include "rtl/text_file.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace journeys {

namespace {

// The program's output, or nullopt when it is not installed or fails.
std::optional<QByteArray> runPoppler(const QString& program, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) return std::nullopt;
    QProcess run;
    run.start(path, arguments);
    // A program that cannot start, or that runs longer than a minute, fails at the wait. The exit
    // code means something only after a normal exit, so that is tested first.
    if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return std::nullopt;
    return run.readAllStandardOutput();
}

// Qt writes "ff", "fi" and "fl" as their ligatures, which poppler gives as single letters.
QString plainLetters(QString text) {
    for (const auto& [ligature, letters] :
         {std::pair{u'\uFB00', "ff"}, {u'\uFB01', "fi"}, {u'\uFB02', "fl"}, {u'\uFB03', "ffi"}, {u'\uFB04', "ffl"}})
        text.replace(QChar(ligature), QLatin1String(letters));
    return text;
}

QString unescaped(QString text) {
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    // The ampersand comes last: "&amp;lt;" stands for the text "&lt;", and resolving "&amp;" first
    // would turn it into "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// Searching bytes is enough for UTF-8, as no byte of a multi-byte character equals an ASCII
// letter.
bool hasDescender(const std::string& word) { return word.find_first_of("gjpqy") != std::string::npos; }

}  // namespace

std::optional<std::vector<PrintedWord>> pdfWords(const QString& pdf) {
    const std::optional<QByteArray> page = runPoppler(QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    if (!page) return std::nullopt;
    // A "<" inside a word arrives as an entity, so the text group can stop at the first "<" it
    // meets.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    std::vector<PrintedWord> words;
    for (auto it = word.globalMatch(QString::fromUtf8(*page)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({plainLetters(unescaped(m.captured(5))).toStdString(), m.captured(1).toDouble(),
                         m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

std::vector<std::string> printedRows(const std::vector<PrintedWord>& words) {
    std::vector<PrintedWord> sorted = words;
    std::sort(sorted.begin(), sorted.end(), [](const PrintedWord& a, const PrintedWord& b) {
        return std::abs(a.yMax - b.yMax) > 0.5 ? a.yMax < b.yMax : a.xMin < b.xMin;
    });
    std::vector<std::string> rows;
    double foot = -1;
    for (const PrintedWord& w : sorted) {
        // Feet within half a point count as one row. "Tax" at x 50 with foot 100.3 and "Invoice"
        // at x 90 with foot 100.0 give "Tax Invoice"; a next foot of 112 starts a new row.
        if (rows.empty() || std::abs(w.yMax - foot) > 0.5)
            rows.push_back(w.text);
        else
            rows.back() += " " + w.text;
        foot = w.yMax;
    }
    return rows;
}

std::optional<std::string> pdfTitle(const QString& pdf) {
    const std::optional<QByteArray> info = runPoppler(QStringLiteral("pdfinfo"), {pdf});
    if (!info) return std::nullopt;
    for (const QString& line : QString::fromUtf8(*info).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Title:"))) return line.mid(6).trimmed().toStdString();
    // A PDF without a title line gives an empty string, so callers can tell it from a failed
    // pdfinfo.
    return std::string();
}

std::optional<std::vector<std::string>> wordsWithCutDescenders(const QString& pdf) {
    constexpr int kDpi = 600;
    const std::optional<std::vector<PrintedWord>> words = pdfWords(pdf);
    QTemporaryDir folder;
    // No extension here: pdftoppm adds ".png" itself. The folder goes when the function returns,
    // so the picture must be loaded before that.
    const QString picture = folder.filePath(QStringLiteral("page"));
    if (!words || !runPoppler(QStringLiteral("pdftoppm"),
                              {"-r", QString::number(kDpi), "-gray", "-png", "-singlefile", "-f", "1", "-l", "1", pdf,
                               picture}))
        return std::nullopt;
    // A sheet at 600 dpi is more than Qt reads by default.
    const int limit = QImageReader::allocationLimit();
    // The limit is in megabytes and holds for the whole process, so it is put back right after the
    // read, before the early return for a null image.
    QImageReader::setAllocationLimit(512);
    const QImage page = QImage(picture + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    QImageReader::setAllocationLimit(limit);
    if (page.isNull()) return std::nullopt;
    // There are 72 points to an inch, so 12 points are 100 pixels. The rendering must use the same
    // kDpi, or the boxes miss their words.
    const auto px = [](double points) { return points * kDpi / 72.0; };
    const auto inked = [&page](int row, int left, int right) {
        // A row off the page has no ink, which also ends the downward walk below at the page's
        // last row.
        if (row < 0 || row >= page.height()) return false;
        const uchar* line = page.constScanLine(row);
        for (int x = std::max(left, 0); x <= std::min(right, page.width() - 1); ++x)
            if (line[x] < 128) return true;
        return false;
    };
    std::vector<std::string> cut;
    for (const PrintedWord& w : *words) {
        if (!hasDescender(w.text)) continue;
        const int left = static_cast<int>(std::floor(px(w.xMin))), right = static_cast<int>(std::ceil(px(w.xMax)));
        const double top = px(w.yMin), foot = px(w.yMax), height = foot - top;
        // From the middle of the small letters down through the baseline, as long as every row has
        // ink: a descender is one stroke, so its ink ends where the glyph ends or where it was cut.
        int row = static_cast<int>(foot - 0.35 * height);
        while (inked(row + 1, left, right)) ++row;
        // With a box from row 900 to 1000 the walk starts at row 965, and ink ending above 993.5
        // counts as cut. A word without ink just under the start stays at 965 and is reported too.
        if (row < foot - 0.065 * height) cut.push_back(w.text);
    }
    return cut;
}

std::vector<std::string> previewLinesShown() {
    std::vector<std::string> shown;
    for (const auto& element : report1_p->PreviewTexts) {
        if (element->Top() <= -2000) continue;
        // The failure is recorded without stopping, so the remaining texts are still read.
        auto* edit = qobject_cast<QTextEdit*>(journey::Driver::widget(*element));
        if (!edit) {
            ADD_FAILURE() << "no widget shows \"" << element->Text() << "\"";
            continue;
        }
        forms::TCanvas measure;
        measure.Font = element->Font();
        const int room = edit->viewport()->height();
        QAbstractTextDocumentLayout* layout = edit->document()->documentLayout();
        for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
            const QRectF block = layout->blockBoundingRect(b);
            // Only the block's first layout line is placed and measured, while the block's whole
            // text is recorded. A block not laid out yet has no line and is passed over.
            const QTextLine line = b.layout()->lineCount() > 0 ? b.layout()->lineAt(0) : QTextLine();
            if (!line.isValid()) continue;
            const QRectF at = line.rect().translated(block.topLeft());
            // Positions are in the document, the room is the viewport's, so the comparison holds
            // for a view scrolled to its top. Half a pixel at the foot allows for rounding.
            if (at.top() < 0 || at.bottom() > room + 0.5) continue;
            const std::string text = b.text().toStdString();
            shown.push_back(text);
            const int printed = measure.TextWidth(rtl::fromUtf8(text));
            // Two pixels plus two percent are allowed: a text measured at 300 may be drawn up to 8
            // wider or narrower. A mismatch fails the test but keeps the line in the result.
            EXPECT_NEAR(line.naturalTextWidth(), printed, 2 + printed * 0.02)
                << "\"" << text << "\" is drawn at another width than it prints";
        }
    }
    return shown;
}

std::vector<std::string> previewLines() {
    std::vector<std::string> lines;
    for (const auto& element : report1_p->PreviewTexts) {
        if (element->Top() <= -2000) continue;
        // Texts at -2000 or higher up are left out and the lines turned into UTF-8, as in
        // previewLinesShown, so that the two lists can be compared directly.
        for (const std::string& l : element->Lines().items()) lines.push_back(rtl::toUtf8(l));
    }
    return lines;
}

QString offeredPdfName() {
    // Hidden windows are among the top-level widgets too, hence the visibility test. The field is
    // found by the object name Qt's own dialog gives it; a dialog without that field also yields
    // an empty name.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QPrintDialog*>(w); dialog && dialog->isVisible())
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) return name->text();
    return {};
}

// The text passes through QString, so Unicode spaces such as the no-break space count as white
// space as well.
std::string oneSpaced(const std::string& text) {
    return QString::fromStdString(text).simplified().toStdString();
}

}  // namespace journeys
