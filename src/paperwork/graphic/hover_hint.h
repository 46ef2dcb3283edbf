#pragma once

#include "forms/types.h"

// Where the hover hint's outline stands beside a picture or a shape on a page of the designer or
// the preview; the hint itself stands two pixels inside its outline. Both rules put it below the
// element and to its right, or above it and to its left where the canvas (its visible size) ends;
// the margins are those of a hint two lines high.
namespace paperwork {

forms::TPoint pictureHintOutline(const forms::TRect& picture, forms::TPoint outlineSize, forms::TPoint canvasSize);
forms::TPoint shapeHintOutline(const forms::TRect& shape, forms::TPoint outlineSize, forms::TPoint canvasSize);
// Where the hint's outline (Panel2, of size outline) stands beside an element at visible left, top
// of a canvas of that size; the hint itself (Panel1) stands 2 pixels right and down of it.
forms::TPoint hintOutlinePosition(int left, int top, int outlineWidth, int outlineHeight, int canvasWidth,
                                  int canvasHeight);

}  // namespace paperwork
