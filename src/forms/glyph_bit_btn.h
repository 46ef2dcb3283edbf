#pragma once

#include "forms/canvas.h"
#include "forms/std_controls.h"

namespace forms {

// A bit button that shows a picture, its glyph: drawn on the bitmap's canvas when the window is
// built and handed to the front end with glyphChanged(). Without a caption the picture is the
// button's whole face.
class TGlyphBitBtn : public TBitBtn {
public:
    using TBitBtn::TBitBtn;
    TBitmap& Glyph() { return glyph_; }
    const TBitmap& Glyph() const { return glyph_; }
    void glyphChanged() { changed(Property::Other); }

private:
    TBitmap glyph_;
};

}  // namespace forms
