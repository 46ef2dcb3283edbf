#pragma once

#include "forms/canvas.h"
#include "forms/ext_controls.h"
#include "forms/types.h"

#include <string>

// The words a graphic template or a saved page stores for a shape's kind, a fill pattern and an
// alignment, read back into the controls' values.
namespace paperwork {

// "stRectangle", "stRoundRect", "stCircle", "stEllipse"; any other word gives a rectangle.
forms::TShapeType shapeTypeOf(const std::string& word);
// "bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross",
// "bsDiagCross"; any other word gives solid.
forms::TBrushStyle brushStyleOf(const std::string& word);
// "left", "centre", "right"; nullptr for any other word.
const forms::TAlignment* alignmentOf(const std::string& word);
// The words of a kind, a fill pattern and an alignment: "stRectangle" for a kind without a word,
// "bsSolid" and "left" likewise.
std::string shapeWord(forms::TShapeType type);
std::string brushWord(forms::TBrushStyle style);
std::string alignmentWord(forms::TAlignment alignment);

}  // namespace paperwork
