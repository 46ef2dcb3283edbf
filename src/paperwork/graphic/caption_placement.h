#pragma once

#include "forms/types.h"

namespace paperwork {

// Where a shape's caption stands: vertically centred on the shape, and across it by the caption's
// alignment (centred; right-aligned 8 pixels plus the border inside the right edge; left-aligned
// as far inside the left edge). Divisions truncate toward zero.
forms::TPoint captionPosition(const forms::TRect& shape, int borderWidth, int captionWidth, int captionHeight,
                              forms::TAlignment alignment);

}  // namespace paperwork
