/*
 * Computes the top-left corner of a caption from its shape's rectangle, its own size and its
 * alignment.
 */
#include "paperwork/graphic/caption_placement.h"

namespace paperwork {

forms::TPoint captionPosition(const forms::TRect& shape, int borderWidth, int captionWidth, int captionHeight,
                              forms::TAlignment alignment) {
    const int width = shape.Right - shape.Left;
    const int height = shape.Bottom - shape.Top;
    forms::TPoint at;
    // The halves are truncated separately: a shape 25 high with a caption 10 high gives 12 - 5 = 7
    // below the top.
    at.Y = shape.Top + height / 2 - captionHeight / 2;
    switch (alignment) {
    case forms::TAlignment::taCenter: at.X = shape.Left + width / 2 - captionWidth / 2; break;
    case forms::TAlignment::taRightJustify: at.X = shape.Left + width - captionWidth - borderWidth - 8; break;
    case forms::TAlignment::taLeftJustify: at.X = shape.Left + borderWidth + 8; break;
    }
    return at;
}

}  // namespace paperwork
