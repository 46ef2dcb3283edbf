/*
 * Converts page margins to printer pixels and cuts them off the printable area, horizontal ones by
 * dpiX and vertical ones by dpiY.
 */
#include "forms/page_margins.h"

#include <cmath>

namespace forms {

// 10 mm at 300 dpi is 3000 / 25.4 = 118.1, so 118. The result stays a long double because a huge
// margin may not fit an int.
long double marginPixels(long double margin, bool inches, int dpi) {
    return std::trunc(inches ? margin * dpi : margin * dpi / 25.4L);
}

std::optional<TRect> areaInsideMargins(const PageMargins& m, int pageWidth, int pageHeight, int dpiX, int dpiY) {
    const long double left = marginPixels(m.left, m.inches, dpiX);
    const long double right = marginPixels(m.right, m.inches, dpiX);
    const long double top = marginPixels(m.top, m.inches, dpiY);
    const long double bottom = marginPixels(m.bottom, m.inches, dpiY);
    // Checked before the subtraction, since a negative margin would widen the area past the page.
    for (long double v : {left, right, top, bottom})
        if (!std::isfinite(v) || v < 0) return std::nullopt;
    const long double width = pageWidth - left - right;
    const long double height = pageHeight - top - bottom;
    if (!(width > 0) || !(height > 0)) return std::nullopt;
    // Both sides are now between 0 and the page size, so they fit an int.
    return TRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width),
                 static_cast<int>(top + height)};
}

}  // namespace forms
