/*
 * Holds the dialog's rules as functions of plain values, so that they run without a window. Names
 * and enumeration values are translated through the two tables of the header, in which the first
 * entry doubles as the fallback. The preview functions work in two steps: the bounds of the sample
 * come first, and the caption is then placed against them. The checks of OK return their failures
 * as data and leave showing them to the caller.
 */
#include "paperwork/graphic/shape_properties.h"

#include "rtl/numbers.h"

#include <set>

namespace paperwork {

// The match is exact, case included; an unknown name gives no value, whereas the reverse lookup
// falls back to the first entry.
std::optional<forms::TShapeType> shapeKindOf(const std::string& name) {
    for (const ShapeKindName& k : kShapeKindNames)
        if (name == k.name) return k.type;
    return std::nullopt;
}

std::string shapeKindName(forms::TShapeType type) {
    for (const ShapeKindName& k : kShapeKindNames)
        if (type == k.type) return k.name;
    return kShapeKindNames[0].name;
}

std::optional<forms::TBrushStyle> fillStyleOf(const std::string& name) {
    for (const FillStyleName& f : kFillStyleNames)
        if (name == f.name) return f.style;
    return std::nullopt;
}

std::string fillStyleName(forms::TBrushStyle style) {
    for (const FillStyleName& f : kFillStyleNames)
        if (style == f.style) return f.name;
    return kFillStyleNames[0].name;
}

// Recognises what shapeDialogCaption builds for adding, so the "Add " prefix has to stay the same
// in both.
bool isAddingCaption(const std::string& caption) {
    for (const ShapeKindName& k : kShapeKindNames)
        if (caption == std::string("Add ") + k.name) return true;
    return false;
}

std::string shapeDialogCaption(bool adding, const std::string& kindName) {
    return (adding ? "Add " : "Edit ") + kindName;
}

std::optional<forms::TRect> shapePreviewBounds(int width, int height) {
    // A size equal to the group still fits and gets a margin of 0. A 101 by 101 sample gets left
    // 118, top 50, right 219 and bottom 151.
    if (width > kShapePreviewWidth || height > kShapePreviewHeight) return std::nullopt;
    const int left = (kShapePreviewWidth - width) / 2;
    const int top = (kShapePreviewHeight - height) / 2;
    return forms::TRect{left, top, left + width, top + height};
}

forms::TPoint shapePreviewCaptionPosition(const forms::TRect& sample, int borderWidth, int captionWidth,
                                          int captionHeight, const std::string& alignment, int currentLeft) {
    const int width = sample.Right - sample.Left;
    forms::TPoint at{currentLeft, kShapePreviewHeight / 2 - captionHeight / 2};
    // With a sample from 118 to 219, a border of 2 and a caption 40 wide, Center gives 148, Right
    // 169 and Left 128. The side alignments keep 8 pixels clear of the border.
    if (alignment == "Center") at.X = sample.Left + width / 2 - captionWidth / 2;
    if (alignment == "Right") at.X = sample.Left + width - captionWidth - borderWidth - 8;
    if (alignment == "Left") at.X = sample.Left + borderWidth + 8;
    return at;
}

std::optional<forms::TAlignment> captionAlignmentOf(const std::string& name) {
    if (name == "Left") return forms::TAlignment::taLeftJustify;
    if (name == "Center") return forms::TAlignment::taCenter;
    if (name == "Right") return forms::TAlignment::taRightJustify;
    return std::nullopt;
}

std::string captionAlignmentName(forms::TAlignment alignment) {
    switch (alignment) {
        case forms::TAlignment::taCenter:
            return "Center";
        case forms::TAlignment::taRightJustify:
            return "Right";
        case forms::TAlignment::taLeftJustify:
            break;
    }
    return "Left";
}

std::vector<ShapeEntryFailure> shapeEntryFailures(const ShapeEntries& e) {
    std::vector<ShapeEntryFailure> failures;
    if (!e.kindListed) failures.push_back({ShapeField::Kind, "Invalid Input for Shape Type"});
    if (!e.fontAccepted) failures.push_back({ShapeField::Font, "Invalid Input for Font"});
    if (!e.alignmentAccepted) failures.push_back({ShapeField::Alignment, "Invalid Input for Alignment"});
    if (!e.fillAccepted) failures.push_back({ShapeField::Fill, "Invalid Input for Fill"});
    // Number fields are not looked at until the four choices pass, so the two sorts of failure
    // never appear together.
    if (!failures.empty()) return failures;
    // The rows refer to the strings of e without copying them, and their order is the order of the
    // checks.
    const struct {
        const std::string& text;
        ShapeField field;
        const char* message;
    } numbers[] = {
        {e.fontSize, ShapeField::FontSize, "Invalid Input for Font Size"},
        {e.borderSize, ShapeField::BorderSize, "Invalid Input for Border Size"},
        {e.width, ShapeField::Width, "Invalid Input for Width"},
        {e.height, ShapeField::Height, "Invalid Input for Height"},
        {e.left, ShapeField::Left, "Invalid Input for Left"},
        {e.top, ShapeField::Top, "Invalid Input for Top"},
    };
    for (const auto& n : numbers) {
        int value = 0;
        if (!rtl::TryStrToInt(n.text, value)) {
            failures.push_back({n.field, n.message});
            // At most one number failure is reported, the first in the table's order.
            break;
        }
    }
    return failures;
}

std::vector<std::string> fontChoices(const std::vector<std::string>& screenFonts, const std::string& defaultFont) {
    // The set both sorts and removes repeats, so a default font the screen already has is not
    // listed twice. Comparison is by character code, so names differing in case stay separate.
    std::set<std::string> names(screenFonts.begin(), screenFonts.end());
    if (!defaultFont.empty()) names.insert(defaultFont);
    return {names.begin(), names.end()};
}

forms::TPoint captionExtent(const forms::TFont& font, const std::string& text) {
    // Measuring on a local canvas leaves the font of every other canvas untouched.
    forms::TCanvas measure;
    measure.Font = font;
    return measure.TextExtent(text);
}

}  // namespace paperwork
