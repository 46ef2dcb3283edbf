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
            c.Ellipse(3, 3, 17, 17);
            break;
        default:
            c.Ellipse(1, 5, 19, 15);
            break;
    }
}

}  // namespace paperwork
