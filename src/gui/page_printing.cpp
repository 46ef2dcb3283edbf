/*
 * Prints recorded pages of canvas operations on a printer or into a PDF, and measures text at a
 * printer's resolution. printJobOn() reads the device's metrics once and hands each page to
 * paintPrintedPage(), which replays the record directly or, when an operation mixes with the page,
 * draws the picture rasterPage() made of it. Page coordinates are device pixels counted from the
 * corner of the printable area, so the metrics must come from the very printer that is painted on.
 */
#include "gui/page_printing.h"

#include "forms/canvas.h"
#include "gui/canvas_painter.h"
#include "gui/convert.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace gui {

using forms::CanvasOp;
using forms::PrinterMetrics;

namespace {

constexpr int kPdfResolution = 600;
// Caps the picture of a raster page: at 600 dpi it is rendered at half the width and height, a
// quarter of the pixels.
constexpr int kMaxRasterResolution = 300;

// An inch is 0.0254 m, so 600 dpi gives 23622 dots per metre.
int dotsPerMetre(int dpi) { return static_cast<int>(std::lround(dpi / 0.0254)); }

// The printable area in page coordinates: what the painter may touch.
QRectF printableArea(const PrinterMetrics& m) { return QRectF(0, 0, m.pageWidth, m.pageHeight); }

// The whole sheet in page coordinates: an operation wholly outside it is never painted.
QRectF sheetArea(const PrinterMetrics& m) { return QRectF(-m.offsetX, -m.offsetY, m.paperWidth, m.paperHeight); }

std::string describeFailure(const QPrinter& printer) {
    // The file comes first, so that a failed PDF names its path. The last message is left for a
    // printer with no name and no native format, which is what QPrinter falls back to when it
    // finds no printer.
    if (!printer.outputFileName().isEmpty())
        return "The file " + cppath(printer.outputFileName()) + " cannot be written.";
    if (!printer.printerName().isEmpty()) return "The printer " + cp(printer.printerName()) + " reported an error.";
    if (printer.outputFormat() == QPrinter::NativeFormat) return "The printer reported an error.";
    return "No printer is available.";
}

}  // namespace

PrinterMetrics printerMetricsOf(const QPrinter& printer) {
    PrinterMetrics m;
    m.dpiX = printer.logicalDpiX();
    m.dpiY = printer.logicalDpiY();
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    m.pageWidth = static_cast<int>(page.width());
    m.pageHeight = static_cast<int>(page.height());
    m.paperWidth = static_cast<int>(paper.width());
    m.paperHeight = static_cast<int>(paper.height());
    // The unprintable margin: a printable area starting 100 dots in from the paper's left edge
    // gives 100, and sheetArea() then starts at -100.
    m.offsetX = static_cast<int>(page.left() - paper.left());
    m.offsetY = static_cast<int>(page.top() - paper.top());
    return m;
}

// The model lends only its page layout. The resolution is set here, so metrics taken from the
// model do not fit the PDF.
void setUpPdf(QPrinter& pdf, const QPrinter& model, const std::string& path) {
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setResolution(kPdfResolution);
    pdf.setPageLayout(model.pageLayout());
    pdf.setOutputFileName(qpath(path));
}

// One such operation is enough to turn the whole page into a picture.
bool pageNeedsRaster(const std::vector<CanvasOp>& page) {
    return std::any_of(page.begin(), page.end(), [](const CanvasOp& op) { return mixesWithPage(op); });
}

QImage rasterPage(const std::vector<CanvasOp>& page, const PrinterMetrics& m) {
    const int dpiX = std::max(1, m.dpiX), dpiY = std::max(1, m.dpiY);
    // Scales down but never up, each axis by itself: 600 dpi gives 0.5, while 200 dpi stays at 1.
    // The lower bound of 1 on the resolution keeps a zero from dividing.
    const double sx = std::min(1.0, static_cast<double>(kMaxRasterResolution) / dpiX);
    const double sy = std::min(1.0, static_cast<double>(kMaxRasterResolution) / dpiY);
    // Rounded up so that a part pixel at the edge is kept, and at least 1 because a QImage without
    // size cannot be painted on.
    const int w = std::max(1, static_cast<int>(std::ceil(m.pageWidth * sx)));
    const int h = std::max(1, static_cast<int>(std::ceil(m.pageHeight * sy)));
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Logical pixels are printer pixels: fonts are sized at the printer's resolution and the
    // painter's scale brings them down with everything else.
    image.setDotsPerMeterX(dotsPerMetre(dpiX));
    image.setDotsPerMeterY(dotsPerMetre(dpiY));
    QPainter painter(&image);
    painter.scale(sx, sy);
    // Set after the scale, so the clip is in printer pixels like the record itself.
    painter.setClipRect(printableArea(m));
    paintRecord(painter, page, printableArea(m));
    return image;
}

void paintPrintedPage(QPainter& painter, const std::vector<CanvasOp>& page, const PrinterMetrics& m) {
    // Keeps this page's clip and hints from carrying over to the next page on the same painter.
    painter.save();
    painter.setClipRect(printableArea(m));
    // A PDF would otherwise keep pictures and raster pages as JPEG, smudging text and rules.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    if (pageNeedsRaster(page)) {
        // Enlarges the picture without blending, so edges stay sharp: at 600 dpi each of its
        // pixels covers two by two dots. Drawing into the full printable area undoes the scale of
        // rasterPage().
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(printableArea(m), rasterPage(page, m));
    } else {
        paintRecord(painter, page, sheetArea(m) & printableArea(m));
    }
    painter.restore();
}

bool printJobOn(QPrinter& printer, const forms::PrintJob& job, std::string& error) {
    const int copies = std::max(1, job.copies);
    // A PDF has no copy count of its own; a printer may.
    const bool printerCopies = printer.outputFormat() == QPrinter::NativeFormat && printer.supportsMultipleCopies();
    // Either the printer repeats the job or the loop below does, never both: three copies are a
    // count of 3 with one round, or a count of 1 with three rounds. Count and title go in before
    // begin() starts the job.
    printer.setCopyCount(printerCopies ? copies : 1);
    printer.setDocName(qs(job.title));
    const int rounds = printerCopies ? 1 : copies;

    const PrinterMetrics m = printerMetricsOf(printer);
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = describeFailure(printer);
        return false;
    }
    bool first = true;
    for (int round = 0; round < rounds; ++round) {
        for (const auto& page : job.pages) {
            // begin() has already opened the first page, so a new one is asked for only before the
            // later ones, the first page of a further round included: two pages in three rounds
            // make five calls.
            if (!first && !printer.newPage()) {
                painter.end();
                error = describeFailure(printer);
                return false;
            }
            first = false;
            paintPrintedPage(painter, page, m);
        }
    }
    // Output may be finished only in end(), so a failure can still show after every page was
    // painted.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        error = describeFailure(printer);
        return false;
    }
    return true;
}

void installPrinterTextMeasure() {
    forms::TCanvas::setResolutionMeasure([](const forms::TFont& font, const std::string& text, int dpi) {
        // A device of that resolution, so that the font's point size becomes the printer's pixels.
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(dotsPerMetre(dpi));
        device.setDotsPerMeterY(dotsPerMetre(dpi));
        // The height is that of one line whatever the text holds, so an empty text measures 0 wide
        // but still a line high.
        const QFontMetricsF metrics(toQFont(font), &device);
        return forms::TPoint{static_cast<int>(std::lround(metrics.horizontalAdvance(qs(text)))),
                             static_cast<int>(std::lround(metrics.height()))};
    });
}

void removePrinterTextMeasure() { forms::TCanvas::setResolutionMeasure(nullptr); }

}  // namespace gui
