/*
 * Converts between canvas and stored positions by measuring from the origin marker, so scrolling,
 * which moves marker and control alike, cancels out.
 */
#include "paperwork/graphic/page_geometry.h"

#include "forms/component.h"

namespace paperwork {

bool isFreeSlot(const forms::TControl& slot) { return isFreeTop(slot.Top()); }

forms::TPoint storedPosition(const forms::TControl& origin, const forms::TControl& c) {
    // With the marker at Top 1000, a control at Top 1020 is stored at 1200.
    return {c.Left() - origin.Left() + kOriginLeft, c.Top() - origin.Top() + kOriginTop};
}

void placeAtStored(const forms::TControl& origin, forms::TControl& c, int x, int y) {
    placeAtStored(origin, c, x, y, c.Width(), c.Height());
}

void placeAtStored(const forms::TControl& origin, forms::TControl& c, int x, int y, int width, int height) {
    c.SetBounds(canvasLeft(x, origin.Left()), canvasTop(y, origin.Top()), width, height);
}

}  // namespace paperwork
