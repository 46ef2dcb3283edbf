#include "paperwork/wizard/wizard_tiles.h"

#include "forms/canvas.h"
#include "forms/ext_controls.h"

namespace wizard {

namespace {

void textLine(forms::TCanvas& c, int left, int y, int right) {
    c.MoveTo(left, y);
    c.LineTo(right, y);
}

}  // namespace

void drawTilePicture(forms::TImage& image, int type) {
    forms::TCanvas& c = image.Canvas();
    const int w = image.Width(), h = image.Height();
    // The sheet with a grey shadow.
    c.Pen.Color = forms::clGray;
    c.Brush.Color = forms::clGray;
    c.Rectangle(4, 4, w, h);
    c.Pen.Color = forms::clBlack;
    c.Brush.Color = forms::clWhite;
    c.Rectangle(0, 0, w - 4, h - 4);
    c.Pen.Color = forms::clNavy;
    const int right = w - 10;
    switch (type) {
        case 1:
        case 2:
        case 3: {
            // A letter's opening and a table with one column per run.
            for (int y = 6; y <= 16; y += 5) textLine(c, 5, y, 24);
            c.Pen.Color = forms::clBlack;
            c.Brush.Color = forms::clWhite;
            c.Rectangle(5, 22, right, 40);
            const int runs = 4 - type;
            const int detail = 5 + (right - 5) / 2;
            const int step = (right - detail) / runs;
            for (int k = 0; k < runs; ++k) {
                c.MoveTo(detail + k * step, 22);
                c.LineTo(detail + k * step, 40);
            }
            c.Pen.Color = forms::clNavy;
            for (int y = 44; y <= h - 10; y += 4) textLine(c, 5, y, 20);
            break;
        }
        case 4:
            // An invoice: the sender block on the right, a table and the totals.
            for (int y = 6; y <= 14; y += 4) textLine(c, right - 14, y, right);
            c.Pen.Color = forms::clBlack;
            c.Rectangle(5, 20, right, 36);
            for (int y = 40; y <= 48; y += 4) textLine(c, right - 18, y, right);
            break;
        case 5:
            // A job sheet: boxes of details.
            c.Pen.Color = forms::clBlack;
            for (int y = 5; y + 8 <= h - 8; y += 10) c.Rectangle(5, y, right, y + 8);
            break;
        default:
            // A blank page for a report of the user's own design.
            break;
    }
}

}  // namespace wizard
