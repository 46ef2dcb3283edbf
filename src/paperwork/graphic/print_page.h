#pragma once

#include "forms/page_margins.h"
#include "forms/print_job.h"

#include <optional>
#include <string>

namespace forms {
class TCanvas;
class TPrinter;
}  // namespace forms

// Printing the preview's page: the column of screen pages, 831 pixels wide, goes onto sheets of
// the printer, 1198 screen rows a sheet, scaled into the page margins. Elements are read as they
// stand on the canvas scrolled to its top-left corner; a parked element (Top kParkedLimit or less,
// page_geometry.h) never prints.
namespace paperwork {

struct PreviewElementLists;

// One sheet in printer pixels: the printable area W x H, the margins L, R, T, B, the area inside
// them AW x AH, and the scales from the screen page onto it, real (sx, sy) and in hundredths
// (px, py). Positions map as the sheet's page demands: X real, Xi integer, Y from the page's first
// screen row off.
struct PrintFrame {
    int W = 0, H = 0, L = 0, R = 0, T = 0, B = 0, AW = 0, AH = 0;
    double sx = 0, sy = 0;
    int px = 0, py = 0;

    int X(int x) const;
    int Xi(int x) const;
    int Y(int y, int off) const;
};

// The frame for the printer's metrics and the margins; nothing when the margins leave no room.
std::optional<PrintFrame> printFrame(const forms::PrinterMetrics& printer, const forms::PageMargins& margins);

// The first screen row of sheet page (from 1).
int pageOffset(int page);

// The sheet (from 1) that prints a text line whose bottom is canvas row bottom: page p holds
// bottoms in ((p - 1) x 1198, p x 1198]. 0 or less for a bottom at or above row 0, which no sheet
// prints. Every line is printed on exactly one sheet, whatever the scale.
int textLinePage(int bottom);

// Draws sheet page (from 1) onto canvas, in passes whose order matters: grey fills first so rules
// and bars lie on them, then the other lines, pictures, texts, chart labels, shapes with their
// captions in the mask mix so what lies under a shape shows through, and last the four margin
// bands in white over whatever reached into them.
void printPage(const PreviewElementLists& page, const PrintFrame& frame, int sheet, forms::TCanvas& canvas);

// The title a printed page goes by, so that printed files can be told apart: a chart by its
// caption; a reopened saved page ("Open Saved Paperwork - <path>") by its file's name without its
// folder and ".rpt"; a published report (its caption its title) by the title, the open job sheet's
// number and its customer, as in "Quote 12 - Harbour Cafe Ltd", leaving out a part that is empty.
// The customer is the company, or else the first name and surname.
std::string printTitle(const std::string& caption, const std::string& jobNumber, const std::string& company,
                       const std::string& firstName, const std::string& surname);

// Prints sheets 1 .. pages as one job on printer, titled title, with the margins in force. Margins
// that leave no room raise forms::kNoRoomOnPage; a job that fails on the way is abandoned, so
// nothing half drawn reaches the printer.
void printDocument(const PreviewElementLists& page, int pages, const forms::PageMargins& margins,
                   const std::string& title, forms::TPrinter& printer);

}  // namespace paperwork
