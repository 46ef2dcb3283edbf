#pragma once

#include "forms/types.h"

#include <optional>
#include <string>

namespace forms {

// The paperwork's page margins as the settings hold them, in millimetres or inches.
struct PageMargins {
    long double left = 0, right = 0, top = 0, bottom = 0;
    bool inches = false;
};

inline const char* const kNoRoomOnPage = "The page margins leave no room to print on this paper.";
inline const char* const kCouldNotPrint = "The document could not be printed: ";

// The one margin rule of every printout: a margin in printer pixels is Trunc(m * dpi / 25.4) for
// millimetres and Trunc(m * dpi) for inches, measured inside the printable area.
long double marginPixels(long double margin, bool inches, int dpi);

// The rectangle inside the margins, in pixels of the printable area (width by height at the
// given resolutions), or nothing when the margins leave no room: a margin that is negative or not
// finite, or a width or height that is not positive. Everything is computed in long double, so no
// size of margin divides by zero or overflows.
std::optional<TRect> areaInsideMargins(const PageMargins& margins, int pageWidth, int pageHeight, int dpiX, int dpiY);

}  // namespace forms
