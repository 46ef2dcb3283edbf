/*
 * Draws each button picture onto a bitmap the caller supplies, first sizing it to 20 by 20 and
 * then setting the colours it needs. A kind number without a case of its own gets the last picture
 * of its function. Later shapes cover earlier ones, so the order of the drawing calls is part of
 * the picture.
 */
#include "paperwork/graphic/toolbar_glyphs.h"

#include "forms/canvas.h"

namespace paperwork {

namespace {
constexpr int kGlyph = 20;
}

void drawLineGlyph(forms::TBitmap& glyph, bool horizontal, int thickness) {
    glyph.SetSize(kGlyph, kGlyph);
    forms::TCanvas& c = glyph.Canvas();
    c.Brush.Color = forms::clBlack;
    // Centres the bar across its thickness: 3 gives (20 - 3) / 2 = 8, so the bar runs from 8 to
    // 11, with the odd spare pixel after it.
    const int from = (kGlyph - thickness) / 2;
    c.FillRect(horizontal ? forms::TRect{2, from, kGlyph - 2, from + thickness}
                          : forms::TRect{from, 2, from + thickness, kGlyph - 2});
}

void drawShapeGlyph(forms::TBitmap& glyph, int kind) {
    glyph.SetSize(kGlyph, kGlyph);
    forms::TCanvas& c = glyph.Canvas();
    c.Pen.Color = forms::clBlack;
    c.Brush.Color = forms::clWhite;
    switch (kind) {
        case 0:
            c.Rectangle(2, 5, 18, 15);
            break;
        case 1:
            c.RoundRect(2, 5, 18, 15, 6, 6);
            break;
        case 2:
            // A square box, 14 by 14, makes this ellipse a circle; the last kind's box is 18 by
            // 10.
            c.Ellipse(3, 3, 17, 17);
            break;
        default:
            c.Ellipse(1, 5, 19, 15);
            break;
    }
}

void drawFileGlyph(forms::TBitmap& glyph, int kind) {
    glyph.SetSize(kGlyph, kGlyph);
    forms::TCanvas& c = glyph.Canvas();
    c.Pen.Color = forms::clBlack;
    switch (kind) {
        case 0:  // a folder, its flap up
            c.Brush.Color = forms::RGB(240, 200, 80);
            c.Polygon({{2, 5}, {8, 5}, {10, 7}, {17, 7}, {17, 16}, {2, 16}});
            c.MoveTo(2, 9);
            c.LineTo(17, 9);
            break;
        case 1:  // a disk with its label and shutter
            c.Brush.Color = forms::RGB(60, 90, 160);
            c.Rectangle(2, 2, 18, 18);
            c.Brush.Color = forms::clWhite;
            c.Rectangle(5, 2, 15, 9);
            c.Brush.Color = forms::clSilver;
            c.Rectangle(6, 12, 14, 18);
            break;
        case 2:  // a printer with a sheet coming out
            c.Brush.Color = forms::clWhite;
            c.Rectangle(6, 2, 14, 9);
            c.Brush.Color = forms::clSilver;
            // The body starts at 8, over the upper sheet's end at 9, and the lower sheet is then
            // drawn over the body, so paper seems to pass through.
            c.Rectangle(2, 8, 18, 15);
            c.Brush.Color = forms::clWhite;
            c.Rectangle(5, 13, 15, 18);
            break;
        default:  // a page, its margins dashed
            c.Brush.Color = forms::clWhite;
            c.Rectangle(3, 1, 17, 19);
            c.Brush.Color = forms::clGray;
            // y takes 4, 7, 10 and 13: four dashes two pixels high with one-pixel gaps.
            for (int y = 4; y < 16; y += 3) {
                c.FillRect({6, y, 7, y + 2});
                c.FillRect({13, y, 14, y + 2});
            }
            break;
    }
}

}  // namespace paperwork
