/*
 * Three constant tables pair the controls' values with their stored words, and both directions
 * search the same table: reading by word, writing by value. A pair therefore reads back as the
 * value it was written from. Matching is exact, case included. The shape and fill readers turn an
 * unknown word into a default, while the alignment reader returns nullptr, so its caller can tell
 * an unknown word from "left".
 */
#include "paperwork/graphic/template_words.h"

#include <utility>

namespace paperwork {

namespace {

constexpr std::pair<forms::TShapeType, const char*> kShapeWords[] = {
    {forms::TShapeType::stRectangle, "stRectangle"},
    {forms::TShapeType::stRoundRect, "stRoundRect"},
    {forms::TShapeType::stCircle, "stCircle"},
    {forms::TShapeType::stEllipse, "stEllipse"},
};
constexpr std::pair<forms::TBrushStyle, const char*> kBrushWords[] = {
    {forms::TBrushStyle::bsSolid, "bsSolid"},           {forms::TBrushStyle::bsClear, "bsClear"},
    {forms::TBrushStyle::bsHorizontal, "bsHorizontal"}, {forms::TBrushStyle::bsVertical, "bsVertical"},
    {forms::TBrushStyle::bsFDiagonal, "bsFDiagonal"},   {forms::TBrushStyle::bsBDiagonal, "bsBDiagonal"},
    {forms::TBrushStyle::bsCross, "bsCross"},           {forms::TBrushStyle::bsDiagCross, "bsDiagCross"},
};
// The middle word is spelled "centre"; "center" matches no entry and gives nullptr.
constexpr std::pair<forms::TAlignment, const char*> kAlignWords[] = {
    {forms::TAlignment::taLeftJustify, "left"},
    {forms::TAlignment::taCenter, "centre"},
    {forms::TAlignment::taRightJustify, "right"},
};

}  // namespace

forms::TShapeType shapeTypeOf(const std::string& word) {
    for (const auto& [type, w] : kShapeWords)
        if (word == w) return type;
    return forms::TShapeType::stRectangle;
}

forms::TBrushStyle brushStyleOf(const std::string& word) {
    for (const auto& [style, w] : kBrushWords)
        if (word == w) return style;
    return forms::TBrushStyle::bsSolid;
}

const forms::TAlignment* alignmentOf(const std::string& word) {
    // The loop must bind by reference: the returned pointer then aims into the static table and
    // stays valid, where a copy would leave it dangling.
    for (const auto& entry : kAlignWords)
        if (word == entry.second) return &entry.first;
    return nullptr;
}

std::string shapeWord(forms::TShapeType type) {
    for (const auto& [t, w] : kShapeWords)
        if (t == type) return w;
    return "stRectangle";
}

std::string brushWord(forms::TBrushStyle style) {
    for (const auto& [s, w] : kBrushWords)
        if (s == style) return w;
    return "bsSolid";
}

std::string alignmentWord(forms::TAlignment alignment) {
    for (const auto& [a, w] : kAlignWords)
        if (a == alignment) return w;
    return "left";
}

}  // namespace paperwork
