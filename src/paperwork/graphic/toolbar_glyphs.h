#pragma once

namespace forms {
class TBitmap;
}

// The pictures of the line and shape buttons of the designer's and the preview's toolbars, and of
// the preview's file buttons.
namespace paperwork {

// A horizontal or vertical bar of its thickness.
void drawLineGlyph(forms::TBitmap& glyph, bool horizontal, int thickness);
// In the kinds' order: rectangle, rounded rectangle, circle, ellipse.
void drawShapeGlyph(forms::TBitmap& glyph, int kind);
// The preview's file buttons, in the toolbar's order: open (a folder), save (a disk), print (a
// printer), page margins (a page with its margins dashed).
void drawFileGlyph(forms::TBitmap& glyph, int kind);

}  // namespace paperwork
