#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

// A printed graphic page checked as a reader sees it: the PDF's words with their boxes
// (pdftotext -bbox), its first page rendered (pdftoppm) and its title (pdfinfo); and the preview
// that printed it, as its widgets show it. The PDF readers give nothing without poppler-utils.
namespace journeys {

// A word of the PDF's first page, its box in points from the page's top-left corner: from the top
// of its font's ascent to the bottom of its descent.
struct PrintedWord {
    std::string text;  // UTF-8
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
std::optional<std::vector<PrintedWord>> pdfWords(const QString& pdf);

// The words of each row of the page (words whose boxes end on the same row), left to right, one
// blank between them.
std::vector<std::string> printedRows(const std::vector<PrintedWord>& words);

// The title the PDF's document information gives (UTF-8); nullopt without pdfinfo.
std::optional<std::string> pdfTitle(const QString& pdf);

// The words holding a letter with a descender (g, j, p, q, y) whose ink on the first page, rendered
// at 600 dpi, does not reach down to the foot of the word's box, as a descender cut off by what was
// drawn after it (the "y" of "days" printed as a "v"); nullopt without poppler-utils.
std::optional<std::vector<std::string>> wordsWithCutDescenders(const QString& pdf);

// The texts of the preview's page as its widgets show them: for each text on the page, the lines
// that lie wholly inside its widget, one a line; each line's width as drawn is also checked against
// the width the program measures for it in its font (the face and stretch the paper uses).
std::vector<std::string> previewLinesShown();
// The same lines as the program holds them, shown or not.
std::vector<std::string> previewLines();

// The file name the print dialog showing now offers for a PDF; empty when none shows.
QString offeredPdfName();

// A text with every run of white space made one blank, trimmed.
std::string oneSpaced(const std::string& text);

}  // namespace journeys
