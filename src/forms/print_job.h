#pragma once

#include "forms/canvas.h"

#include <string>
#include <vector>

namespace forms {

// What a printer offers for drawing, in its own pixels. The printable area is the part of the
// sheet the printer can reach; canvas coordinates start at its top left corner, which lies
// (offsetX, offsetY) from the corner of the paper.
struct PrinterMetrics {
    int pageWidth = 0;  // printable area
    int pageHeight = 0;
    int dpiX = 0;  // logical resolution, pixels per inch
    int dpiY = 0;
    int paperWidth = 0;  // the whole sheet
    int paperHeight = 0;
    int offsetX = 0;
    int offsetY = 0;
    bool operator==(const PrinterMetrics&) const = default;
};

// An A4 sheet at 600 pixels per inch with a 100-pixel unprintable edge: what a host without a
// printer of its own reports.
PrinterMetrics defaultPrinterMetrics();

// One finished print job of drawn pages, as the printer object hands it to the host. Each page is
// the record of the printer's canvas, in printer pixels from the printable area's corner. copies
// is the number of copies the user asked for: the host prints them once, either by the printer's
// own copy count or by repeating the pages, never both.
struct PrintJob {
    std::string title;
    int copies = 1;
    std::string printerName;
    // Set when the job goes into this PDF file instead of onto the printer.
    std::string outputFile;
    PrinterMetrics metrics;
    std::vector<std::vector<CanvasOp>> pages;
};

}  // namespace forms
