#pragma once

#include "forms/types.h"

#include <vector>

namespace gui {

struct AlignItem {
    forms::TAlign align = forms::TAlign::alNone;
    forms::TRect bounds;  // the control's own Left/Top/Right/Bottom
};

// Places aligned controls inside a client rectangle as the class library does: top-aligned ones
// from the top down in order of their Top, then bottom-aligned ones upwards, then left and right
// ones in what remains, and the client-aligned ones fill the rest. Controls without alignment keep
// their bounds. The result has one rectangle per item, in the items' order.
std::vector<forms::TRect> alignControls(const forms::TRect& client, const std::vector<AlignItem>& items);

}  // namespace gui
