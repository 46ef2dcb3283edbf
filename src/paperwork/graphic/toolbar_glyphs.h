#pragma once

namespace forms {
class TBitmap;
}

// The pictures of the line and shape buttons of the designer's and the preview's toolbars.
namespace paperwork {

// A horizontal or vertical bar of its thickness.
void drawLineGlyph(forms::TBitmap& glyph, bool horizontal, int thickness);
// In the kinds' order: rectangle, rounded rectangle, circle, ellipse.
void drawShapeGlyph(forms::TBitmap& glyph, int kind);

}  // namespace paperwork
