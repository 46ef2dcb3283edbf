/*
 * Turns system colours into fixed RGB values.
 */
#include "forms/types.h"

namespace forms {

TColor ColorToRGB(TColor c) {
    // System colours have the top bit set and so are negative; clNone and clDefault are positive
    // and pass through.
    if (c >= 0) return c;
    switch (c) {
        case clBtnFace: return RGB(240, 240, 240);
        case clWindow: return RGB(255, 255, 255);
        case clWindowText: return RGB(0, 0, 0);
        case clHighlight: return RGB(0, 120, 215);
        case clHighlightText: return RGB(255, 255, 255);
        case clGrayText: return RGB(109, 109, 109);
        case clInfoBk: return RGB(255, 255, 225);
        // An unlisted system colour becomes black.
        default: return RGB(0, 0, 0);
    }
}

}  // namespace forms
