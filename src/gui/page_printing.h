#pragma once

#include "forms/print_job.h"

#include <QImage>

#include <string>
#include <vector>

class QPainter;
class QPrinter;

namespace gui {

// Printing of recorded canvas pages on a QPrinter: the printer of the print dialog, or a PDF file.
// Page coordinates are printer pixels from the printable area's corner, and nothing is drawn
// outside that area. Pages that mix with what is already drawn (a mask mix, a raster copy mode)
// are painted into an image first, since the printer and PDF engines ignore raster operations;
// all other pages stay vector.

// The metrics of a printer as the canvas of forms::Printer sees them.
forms::PrinterMetrics printerMetricsOf(const QPrinter& printer);

// Makes pdf write the file path with the paper, orientation and margins of model, at 600 pixels
// per inch.
void setUpPdf(QPrinter& pdf, const QPrinter& model, const std::string& path);

// Whether a page has to be printed as an image.
bool pageNeedsRaster(const std::vector<forms::CanvasOp>& page);

// The page as an image of the printable area, at the printer's resolution but at most 300 pixels
// per inch. Its dots per metre are the printer's, so that a font's point size comes out the same
// as on the printer.
QImage rasterPage(const std::vector<forms::CanvasOp>& page, const forms::PrinterMetrics& metrics);

// Paints one page onto a painter that is open on the printer.
void paintPrintedPage(QPainter& painter, const std::vector<forms::CanvasOp>& page,
                      const forms::PrinterMetrics& metrics);

// Prints the job on printer with its copies: the printer's own copy count where it has one,
// else the whole document repeated; never both. False with the reason when the printer or the
// file fails.
bool printJobOn(QPrinter& printer, const forms::PrintJob& job, std::string& error);

// Lets the canvas of forms::Printer measure text with the real fonts at the printer's resolution.
void installPrinterTextMeasure();
void removePrinterTextMeasure();

}  // namespace gui
