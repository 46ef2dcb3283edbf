#pragma once

#include "forms/types.h"

namespace paperwork {

// Where the hint's outline goes beside a text under the pointer (the hint itself two pixels inside
// it): 48 pixels right of the text's left edge when the outline fits there on the canvas, else
// ending 13 pixels right of it; 13 pixels below the text when there is room under the text's top,
// else 15 pixels above the text.
forms::TPoint textHintOutline(const forms::TRect& text, int outlineWidth, int outlineHeight, int canvasWidth,
                              int canvasHeight);

}  // namespace paperwork
