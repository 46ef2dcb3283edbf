/*
 * Picks the horizontal and the vertical side independently: right or below while the outline and a
 * margin end short of the canvas edge, otherwise left or above. Nothing is clamped, so a flipped
 * position can be negative.
 */
#include "paperwork/graphic/hover_hint.h"

namespace paperwork {

forms::TPoint pictureHintOutline(const forms::TRect& picture, forms::TPoint outlineSize, forms::TPoint canvasSize) {
    // With Left 100 and an outline 200 wide, a canvas of 400 gives 148, as 368 is below 400; a
    // canvas of 368 gives -87.
    const int left =
        picture.Left + outlineSize.X + 68 < canvasSize.X ? picture.Left + 48 : picture.Left - outlineSize.X + 13;
    const int top =
        picture.Bottom + outlineSize.Y + 148 < canvasSize.Y ? picture.Bottom + 13 : picture.Top - outlineSize.Y - 15;
    return {left, top};
}

// The test of the vertical side looks at the shape's top, not its bottom.
forms::TPoint shapeHintOutline(const forms::TRect& shape, forms::TPoint outlineSize, forms::TPoint canvasSize) {
    const int left =
        shape.Right + outlineSize.X + 33 < canvasSize.X ? shape.Right + 13 : shape.Left - outlineSize.X + 13;
    const int top = shape.Top + outlineSize.Y + 48 < canvasSize.Y ? shape.Bottom + 13 : shape.Top - outlineSize.Y - 15;
    return {left, top};
}

forms::TPoint hintOutlinePosition(int left, int top, int outlineWidth, int outlineHeight, int canvasWidth,
                                  int canvasHeight) {
    forms::TPoint at;
    at.X = left + outlineWidth + 68 < canvasWidth ? left + 48 : left - outlineWidth + 13;
    at.Y = top + outlineHeight + 48 < canvasHeight ? top + 13 : top - outlineHeight - 15;
    return at;
}

}  // namespace paperwork
