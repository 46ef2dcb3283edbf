/*
 * Places the outline on each axis separately, so it can flip left without flipping up; an exact
 * fit at the canvas edge flips.
 */
#include "paperwork/graphic/text_hint.h"

namespace paperwork {

forms::TPoint textHintOutline(const forms::TRect& text, int outlineWidth, int outlineHeight, int canvasWidth,
                              int canvasHeight) {
    const int l = text.Left;
    const int t = text.Top;
    return {l + outlineWidth + 48 < canvasWidth ? l + 48 : l - outlineWidth + 13,
            t + outlineHeight + 48 < canvasHeight ? text.Bottom + 13 : t - outlineHeight - 15};
}

}  // namespace paperwork
