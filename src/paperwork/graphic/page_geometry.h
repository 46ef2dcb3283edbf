#pragma once

#include "forms/types.h"

namespace forms {
class TControl;
}

// The geometry of the graphic page, named once for the designer's canvases, the preview's page,
// publishing, printing, saved pages and the element records.
//
//   stored position  = position on the canvas - the section's origin marker + (kOriginLeft, kOriginTop)
//   on the canvas    = stored position + the origin marker - (kOriginLeft, kOriginTop)
//
// A stored position is the one an element has while its canvas is unscrolled, the origin marker
// standing at (kOriginLeft, kOriginTop); templates and saved pages hold stored positions. An
// element leaves the page by being parked at Top kParkedTop, far above it. It is on the page while
// its Top is above kParkedLimit; a pool slot is free while its Top is below kParkedLimit, so a Top
// of exactly kParkedLimit is neither.
namespace paperwork {

constexpr int kOriginLeft = 280, kOriginTop = 1180;
// The preview's page is a column of screen pages this far apart.
constexpr int kScreenPageStep = 1180;
constexpr int kParkedTop = -3000;
constexpr int kParkedLimit = -2000;

constexpr bool isOnPage(int top) { return top > kParkedLimit; }
constexpr bool isFreeTop(int top) { return top < kParkedLimit; }

constexpr int canvasLeft(int storedLeft, int originLeft) { return storedLeft + originLeft - kOriginLeft; }
constexpr int canvasTop(int storedTop, int originTop) { return storedTop + originTop - kOriginTop; }

// A pool slot of the designer or an element of the preview's lists that is parked.
bool isFreeSlot(const forms::TControl& slot);
// Stored position of a control on its canvas, through the canvas's origin marker.
forms::TPoint storedPosition(const forms::TControl& origin, const forms::TControl& c);
// Places a control at a stored position through the canvas's origin marker, keeping its size.
void placeAtStored(const forms::TControl& origin, forms::TControl& c, int x, int y);
// Places a control at a stored position and gives it a size.
void placeAtStored(const forms::TControl& origin, forms::TControl& c, int x, int y, int width, int height);

}  // namespace paperwork
