// The 24 x 24 pictures of the main window's tool panels, drawn once when the window is built.
#include "windows/main/form1_tool_pictures.h"

#include "forms/canvas.h"
#include "forms/ext_controls.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>

namespace main_window {
namespace {

using forms::TCanvas;
using forms::TColor;
using forms::TPoint;

constexpr TColor kOutline = forms::RGB(64, 64, 64);
constexpr TColor kPaper = forms::clWhite;
constexpr TColor kFolder = forms::RGB(240, 196, 64);
constexpr TColor kBlue = forms::RGB(48, 96, 176);
constexpr TColor kGreen = forms::RGB(64, 150, 80);
constexpr TColor kGold = forms::RGB(230, 180, 40);

// The canvas keeps its last pen, so colour, width and style are all set each time. The default
// width of 1 thus also ends a thicker pen used just before.
void pen(TCanvas& c, TColor colour, int width = 1) {
    c.Pen.Color = colour;
    c.Pen.Width = width;
    c.Pen.Style = forms::TPenStyle::psSolid;
}

// Setting the style as well makes the brush fill again after it has been cleared, as drawHelp does
// for its text.
void brush(TCanvas& c, TColor colour) {
    c.Brush.Color = colour;
    c.Brush.Style = forms::TBrushStyle::bsSolid;
}

void line(TCanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// A sheet with its top right corner folded down.
void page(TCanvas& c, int left, int top, int right, int bottom) {
    pen(c, kOutline);
    brush(c, kPaper);
    // The outline cuts the corner by 5 pixels each way: with right 19 and top 2 it runs from (14,
    // 2) to (19, 7). The line after it adds the two inner edges of the fold.
    c.Polygon({{left, top}, {right - 5, top}, {right, top + 5}, {right, bottom}, {left, bottom}});
    c.Polyline({{right - 5, top}, {right - 5, top + 5}, {right, top + 5}});
}

// The lines are 3 pixels apart: top 8 and count 5 give 8, 11, 14, 17 and 20. The pen stays grey
// afterwards, so a caller that wants another colour must set it again.
void textLines(TCanvas& c, int left, int right, int top, int count) {
    pen(c, forms::RGB(150, 150, 150));
    for (int k = 0; k < count; ++k) line(c, left, top + 3 * k, right, top + 3 * k);
}

void floppy(TCanvas& c, int left, int top, int size) {
    pen(c, kOutline);
    brush(c, kBlue);
    c.Rectangle(left, top, left + size, top + size);
    brush(c, kPaper);
    // The inner parts are measured from the edges, so one routine serves both sizes. At size 18
    // from (3, 3) the label spans 7 to 17 across and 4 to 12 down.
    c.Rectangle(left + 4, top + 1, left + size - 4, top + size / 2);
    brush(c, forms::RGB(200, 200, 200));
    c.Rectangle(left + 5, top + size - 7, left + size - 5, top + size);
}

void drawNew(TCanvas& c) {
    page(c, 5, 2, 19, 22);
    pen(c, kGold, 2);
    line(c, 15, 14, 21, 20);
    line(c, 21, 14, 15, 20);
}

void drawOpen(TCanvas& c) {
    pen(c, kOutline);
    brush(c, kFolder);
    c.Polygon({{2, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 20}, {2, 20}});
    brush(c, forms::RGB(250, 220, 120));
    // The lighter front is drawn after the back and covers its lower part, which makes the folder
    // look open.
    c.Polygon({{2, 20}, {6, 11}, {23, 11}, {20, 20}});
}

void drawSave(TCanvas& c) { floppy(c, 3, 3, 18); }

void drawSaveAs(TCanvas& c) {
    // Smaller than in drawSave and nearer the corner, to leave room for the pencil at the lower
    // right.
    floppy(c, 2, 2, 16);
    pen(c, kGold, 3);
    line(c, 12, 21, 21, 12);
    pen(c, kOutline);
    line(c, 11, 22, 12, 21);
}

void drawPrint(TCanvas& c) {
    // Drawn from back to front: the body covers the foot of this sheet, and the printed sheet then
    // lies over the body's lower edge.
    page(c, 7, 2, 17, 10);
    pen(c, kOutline);
    brush(c, forms::RGB(180, 180, 180));
    c.Rectangle(2, 9, 22, 18);
    brush(c, kPaper);
    c.Rectangle(6, 15, 18, 22);
    textLines(c, 8, 16, 17, 2);
    brush(c, kGreen);
    // textLines has left its grey pen set, so this lamp has a grey edge, not the dark outline.
    c.Rectangle(17, 11, 20, 13);
}

void drawPending(TCanvas& c) {
    pen(c, kOutline);
    brush(c, kPaper);
    c.Ellipse(2, 2, 22, 22);
    pen(c, kOutline, 2);
    // The two hands of a clock, both starting at the centre of the face.
    line(c, 12, 12, 12, 6);
    line(c, 12, 12, 16, 15);
}

void drawReports(TCanvas& c) {
    page(c, 4, 2, 20, 22);
    textLines(c, 7, 16, 8, 5);
    pen(c, kBlue, 2);
    line(c, 7, 5, 12, 5);
}

void drawSettings(TCanvas& c) {
    pen(c, kOutline, 3);
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        // Eight spokes, 45 degrees apart and 10 pixels long: for k = 1 both offsets are 7.07,
        // rounded to 7, so the spoke ends at (19, 19).
        line(c, 12, 12, 12 + static_cast<int>(std::lround(10 * std::cos(a))),
             12 + static_cast<int>(std::lround(10 * std::sin(a))));
    }
    pen(c, kOutline);
    brush(c, forms::RGB(160, 160, 170));
    // The disc has a radius of 8 and hides the inner part of the spokes; only their ends stand
    // out, as the teeth of the wheel.
    c.Ellipse(4, 4, 20, 20);
    // The same colour as the background that drawToolPicture fills in, so the hub looks like a
    // hole.
    brush(c, forms::clBtnFace);
    c.Ellipse(9, 9, 15, 15);
}

void drawCosts(TCanvas& c) {
    pen(c, kOutline);
    brush(c, kGold);
    // Stacked from the bottom up: each coin is 6 pixels high and sits 4 above the last, so it
    // covers the top 2 pixels of the one below. The reverse order would show the pile from
    // beneath.
    for (int k = 0; k < 4; ++k) c.Ellipse(3, 16 - 4 * k, 17, 22 - 4 * k);
    c.Ellipse(11, 14, 23, 22);
}

void drawAddressBook(TCanvas& c) {
    pen(c, kOutline);
    brush(c, forms::RGB(170, 60, 50));
    c.Rectangle(4, 2, 20, 22);
    brush(c, kPaper);
    c.Rectangle(8, 5, 18, 10);
    pen(c, kOutline, 2);
    // The three rings cross the cover's left edge, which lies at 4.
    for (int y : {6, 12, 18}) line(c, 3, y, 6, y);
}

void drawSearch(TCanvas& c) {
    pen(c, kOutline, 3);
    // The handle comes first so that the rim of the lens is drawn over its inner end.
    line(c, 14, 14, 21, 21);
    pen(c, kOutline, 2);
    brush(c, forms::RGB(200, 225, 245));
    c.Ellipse(2, 2, 16, 16);
}

void drawStatistics(TCanvas& c) {
    pen(c, kOutline);
    line(c, 2, 21, 22, 21);
    line(c, 2, 2, 2, 21);
    const TColor colours[] = {kBlue, kGreen, kGold};
    const int heights[] = {8, 14, 18};
    for (int k = 0; k < 3; ++k) {
        brush(c, colours[k]);
        // Every bar stands on the axis at 21 and is 5 wide with a gap of 1: the first spans 5 to
        // 10 across and, with height 8, starts at 13.
        c.Rectangle(5 + 6 * k, 21 - heights[k], 10 + 6 * k, 21);
    }
}

void drawHelp(TCanvas& c) {
    pen(c, kOutline);
    brush(c, kBlue);
    c.Ellipse(2, 2, 22, 22);
    // With a solid brush the text would paint a box behind the question mark.
    c.Brush.Style = forms::TBrushStyle::bsClear;
    c.Font = {"Tahoma", 11, forms::fsBold, forms::clWhite};
    c.TextOut(8, 3, "?");
}

const std::map<std::string, std::function<void(TCanvas&)>>& pictures() {
    // Built at the first call and kept. The keys must equal the panels' captions letter for
    // letter, since the lookup is exact.
    static const std::map<std::string, std::function<void(TCanvas&)>> all = {
        {"New", drawNew},
        {"Open", drawOpen},
        {"Save", drawSave},
        {"Save As", drawSaveAs},
        {"Print Report", drawPrint},
        {"Pending", drawPending},
        {"Setup Reports", drawReports},
        {"Settings", drawSettings},
        {"Costs", drawCosts},
        {"Address Book", drawAddressBook},
        {"Search Jobs", drawSearch},
        {"Statistics", drawStatistics},
        {"Help", drawHelp},
    };
    return all;
}

}  // namespace

void drawToolPicture(forms::TImage& image, const std::string& caption) {
    const auto found = pictures().find(caption);
    // An unknown caption leaves the image untouched, as this comes before the background is
    // filled.
    if (found == pictures().end()) return;
    TCanvas& canvas = image.Canvas();
    brush(canvas, forms::clBtnFace);
    // The fill follows the image's real size, but the figures use fixed pixels and do not scale
    // with it.
    canvas.FillRect({0, 0, image.Width(), image.Height()});
    found->second(canvas);
}

}  // namespace main_window
