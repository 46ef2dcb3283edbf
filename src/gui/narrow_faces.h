#pragma once

#include <QString>

namespace gui {

// The windows are laid out for narrow sans-serif faces ("Tahoma", "MS Sans Serif"). Where those are
// not installed, the first installed narrow face stands in (installedNarrowFace() is "" when none
// is; useNarrowFace("") leaves the choice to the desktop's default sans-serif face), and toQFont
// draws the stand-in condensed to about the widths the windows were laid out for.
QString installedNarrowFace();
void useNarrowFace(const QString& family);

}  // namespace gui
