#include "gui/rich_text_printing.h"

#include "forms/rtf_reader.h"
#include "gui/convert.h"
#include "gui/rich_text_document.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

namespace gui {

namespace {

// A word processor's defaults for what a page setup leaves out, in twips: the side margins, the top
// and bottom margins, and the distance of a header or footer from the paper's edge.
constexpr int kDefaultSideMargin = 1800;
constexpr int kDefaultEndMargin = 1440;
constexpr int kHeaderDistance = 720;
// The least space between a header or footer and the body.
constexpr int kHeaderGap = 120;

qreal pixels(int twips, int dpi) { return twips * static_cast<qreal>(dpi) / 1440.0; }

// The body's rectangle in the painter's coordinates (the printable area's corner is the origin).
std::optional<QRectF> bodyArea(const forms::RichPageSetup& page, const forms::PageMargins& margins, const QRect& paper,
                               const QRect& printable, int dpi) {
    const bool own = page.marginLeft > 0 || page.marginRight > 0 || page.marginTop > 0 || page.marginBottom > 0;
    if (!own) {
        const auto area = forms::areaInsideMargins(margins, printable.width(), printable.height(), dpi, dpi);
        if (!area) return std::nullopt;
        return QRectF(QPointF(area->Left, area->Top), QPointF(area->Right, area->Bottom));
    }
    const auto given = [](int m, int fallback) { return m > 0 ? m : fallback; };
    QRectF r(QPointF(pixels(given(page.marginLeft, kDefaultSideMargin), dpi) - printable.left(),
                     pixels(given(page.marginTop, kDefaultEndMargin), dpi) - printable.top()),
             QPointF(paper.width() - pixels(given(page.marginRight, kDefaultSideMargin), dpi) - printable.left(),
                     paper.height() - pixels(given(page.marginBottom, kDefaultEndMargin), dpi) - printable.top()));
    r = r.intersected(QRectF(QPointF(0, 0), QSizeF(printable.size())));
    if (r.width() <= 0 || r.height() <= 0) return std::nullopt;
    return r;
}

// The destination word of a kept part: "header", "headerf", "footerl" ...
std::string_view keptWord(std::string_view source) {
    std::size_t i = source.find('\\');
    if (i != std::string_view::npos && source.substr(i, 2) == "\\*") i = source.find('\\', i + 1);
    if (i == std::string_view::npos) return {};
    std::size_t end = i + 1;
    while (end < source.size() && std::isalpha(static_cast<unsigned char>(source[end]))) ++end;
    return source.substr(i + 1, end - i - 1);
}

// A header or footer laid out at the body's width.
struct Band {
    std::unique_ptr<QTextDocument> text;
    qreal height() const { return text ? text->size().height() : 0; }
};

Band bandOf(const forms::RichDocument& owner, const forms::RichKeptPart& part, QPrinter& printer, qreal width) {
    const forms::RichDocument d = forms::readKeptPart(owner, part);
    if (d.length() == 0) return {};
    Band b{std::make_unique<QTextDocument>()};
    b.text->documentLayout()->setPaintDevice(&printer);
    toQTextDocument(d, *b.text);
    b.text->setDocumentMargin(0);
    b.text->setTextWidth(width);
    return b;
}

// The headers and footers of the first page and of the others. A first-page part ("headerf")
// serves the first page alone; the plain, right and left parts serve every page.
struct Bands {
    Band firstHeader, header, firstFooter, footer;
    const Band& headerOf(int page) const { return page == 0 && firstHeader.text ? firstHeader : header; }
    const Band& footerOf(int page) const { return page == 0 && firstFooter.text ? firstFooter : footer; }
};

Bands bandsOf(const forms::RichDocument& d, QPrinter& printer, qreal width) {
    Bands bands;
    for (const forms::RichKeptPart& k : d.keptParts) {
        const bool isHeader = k.kind == forms::RichKeptKind::Header;
        if (!isHeader && k.kind != forms::RichKeptKind::Footer) continue;
        const std::string_view word = keptWord(k.source);
        const bool first = word == "headerf" || word == "footerf";
        Band& slot = isHeader ? (first ? bands.firstHeader : bands.header) : (first ? bands.firstFooter : bands.footer);
        // The plain part wins over a left or right one.
        if (slot.text && word != "header" && word != "footer") continue;
        Band b = bandOf(d, k, printer, width);
        if (b.text) slot = std::move(b);
    }
    return bands;
}

// The number of pages of the body: trailing empty paragraphs print no page of their own.
int bodyPages(const QTextDocument& text, qreal pageHeight) {
    int pages = std::max(text.pageCount(), 1);
    for (QTextBlock block = text.lastBlock(); block.isValid(); block = block.previous())
        if (!block.text().remove(QChar::ObjectReplacementCharacter).trimmed().isEmpty()) {
            const qreal bottom = text.documentLayout()->blockBoundingRect(block).bottom();
            return std::clamp(static_cast<int>(std::ceil(bottom / pageHeight)), 1, pages);
        }
    return pages;
}

void paintBand(QPainter& painter, const Band& band, QPointF at, int dpi) {
    if (!band.text) return;
    painter.save();
    painter.translate(at);
    band.text->drawContents(&painter);
    paintParagraphBoxes(painter, *band.text, dpi);
    painter.restore();
}

}  // namespace

std::string printRichDocument(QPrinter& pr, const forms::RichDocument& document, int copies,
                              const forms::PageMargins& margins) {
    const int dpi = pr.resolution();
    const QRect paper = pr.pageLayout().fullRectPixels(dpi);
    const QRect printable = pr.pageLayout().paintRectPixels(dpi);
    const std::optional<QRectF> area = bodyArea(document.page, margins, paper, printable, dpi);
    if (!area) return forms::kNoRoomOnPage;

    // The header stands its distance below the paper's top edge, the footer above its bottom
    // edge; the body gives way where they reach into it.
    const Bands bands = bandsOf(document, pr, area->width());
    const qreal headerTop = std::max(pixels(kHeaderDistance, dpi) - printable.top(), 0.0);
    const qreal footerBottom =
        std::min(paper.height() - pixels(kHeaderDistance, dpi) - printable.top(), qreal(printable.height()));
    qreal top = area->top(), bottom = area->bottom();
    for (const Band* h : {&bands.firstHeader, &bands.header})
        if (h->text) top = std::max(top, headerTop + h->height() + pixels(kHeaderGap, dpi));
    for (const Band* f : {&bands.firstFooter, &bands.footer})
        if (f->text) bottom = std::min(bottom, footerBottom - f->height() - pixels(kHeaderGap, dpi));
    if (bottom <= top) return forms::kNoRoomOnPage;

    pr.setCopyCount(std::max(copies, 1));
    const int repeats = pr.supportsMultipleCopies() && pr.copyCount() == std::max(copies, 1) ? 1 : std::max(copies, 1);
    if (repeats > 1) pr.setCopyCount(1);

    QTextDocument text;
    text.documentLayout()->setPaintDevice(&pr);
    toQTextDocument(document, text);
    text.setDocumentMargin(0);
    // A tab stop at the right margin, where word processors set the last one, keeps its text on
    // the line: the layout gets a point to spare for the rounding of twips to pixels.
    const QSizeF page(area->width() + pixels(20, dpi), bottom - top);
    text.setPageSize(page);
    const int pages = bodyPages(text, page.height());

    QPainter painter;
    if (!painter.begin(&pr))
        return pr.outputFileName().isEmpty()
                   ? "the printer could not be opened"
                   : "the file " + cppath(pr.outputFileName()) + " could not be written";
    for (int r = 0; r < repeats; ++r) {
        for (int p = 0; p < pages; ++p) {
            if ((r > 0 || p > 0) && !pr.newPage()) {
                painter.end();
                return "the printer refused a new page";
            }
            const Band& header = bands.headerOf(p);
            const Band& footer = bands.footerOf(p);
            paintBand(painter, header, QPointF(area->left(), headerTop), dpi);
            paintBand(painter, footer, QPointF(area->left(), footerBottom - footer.height()), dpi);
            painter.save();
            painter.translate(area->left(), top - p * page.height());
            // The page's slice of the body, as wide as the printable area: what reaches past the
            // right margin still prints.
            const QRectF slice(QPointF(-area->left(), p * page.height()),
                               QSizeF(printable.width(), page.height()));
            text.drawContents(&painter, slice);
            painter.setClipRect(slice);
            paintParagraphBoxes(painter, text, dpi);
            painter.restore();
        }
    }
    if (!painter.end() || pr.printerState() == QPrinter::Error) return "the printer reported an error";
    return {};
}

}  // namespace gui
