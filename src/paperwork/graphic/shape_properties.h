#pragma once

#include "forms/canvas.h"
#include "forms/ext_controls.h"
#include "forms/types.h"

#include <optional>
#include <string>
#include <vector>

// The rules of the "Shape Properties" dialog that do not depend on its window: the names of the
// kinds and fill styles as the dialog lists them, the live preview's geometry, the checks of OK,
// and the caption label sized to its text. The designer's dialog and the preview's twin share them.
namespace paperwork {

struct ShapeKindName {
    const char* name;  // as the dialog lists it: "Rectangle", ...
    forms::TShapeType type;
};
inline constexpr ShapeKindName kShapeKindNames[] = {
    {"Rectangle", forms::TShapeType::stRectangle},
    {"Rounded Rectangle", forms::TShapeType::stRoundRect},
    {"Circle", forms::TShapeType::stCircle},
    {"Ellipse", forms::TShapeType::stEllipse},
};

struct FillStyleName {
    const char* name;  // as the dialog lists it: "Solid", ...
    forms::TBrushStyle style;
};
inline constexpr FillStyleName kFillStyleNames[] = {
    {"Solid", forms::TBrushStyle::bsSolid},
    {"Diagonal Left", forms::TBrushStyle::bsFDiagonal},
    {"Diagonal Right", forms::TBrushStyle::bsBDiagonal},
    {"Diagonal Cross", forms::TBrushStyle::bsDiagCross},
    {"Horizontal", forms::TBrushStyle::bsHorizontal},
    {"Vertical", forms::TBrushStyle::bsVertical},
    {"Cross", forms::TBrushStyle::bsCross},
};

std::optional<forms::TShapeType> shapeKindOf(const std::string& name);
// The dialog's name of a kind; a kind the dialog does not offer reads "Rectangle".
std::string shapeKindName(forms::TShapeType type);
std::optional<forms::TBrushStyle> fillStyleOf(const std::string& name);
// The dialog's name of a fill; one the dialog does not offer reads "Solid".
std::string fillStyleName(forms::TBrushStyle style);

// The dialog's captions: "Add Circle" while adding, "Edit Circle" while editing.
bool isAddingCaption(const std::string& caption);
std::string shapeDialogCaption(bool adding, const std::string& kindName);

// The "Preview:" group the sample shape is centred in.
inline constexpr int kShapePreviewWidth = 337;
inline constexpr int kShapePreviewHeight = 201;
inline constexpr const char* kShapePreviewTooLarge =
    "The preview will not display properly as either the width or height is greater than the preview pane";

// The sample shape's bounds for a width and height, centred in the preview group; none when
// either is larger than the group.
std::optional<forms::TRect> shapePreviewBounds(int width, int height);
// Where the sample caption stands: vertically centred in the group, across the sample by the
// alignment name ("Left", "Center", "Right"; any other leaves Left as it was).
forms::TPoint shapePreviewCaptionPosition(const forms::TRect& sample, int borderWidth, int captionWidth,
                                          int captionHeight, const std::string& alignment, int currentLeft);

// The alignment of a caption by its dialog name and back.
std::optional<forms::TAlignment> captionAlignmentOf(const std::string& name);
std::string captionAlignmentName(forms::TAlignment alignment);

// The fields OK checks, as the dialog holds them: whether each choice box passes (the kind must be
// one of its items; font, alignment and fill pass checkcombo) and the texts of the number fields.
struct ShapeEntries {
    bool kindListed = false, fontAccepted = false, alignmentAccepted = false, fillAccepted = false;
    std::string fontSize, borderSize, width, height, left, top;
};
enum class ShapeField { Kind, Font, Alignment, Fill, FontSize, BorderSize, Width, Height, Left, Top };
struct ShapeEntryFailure {
    ShapeField field;
    const char* message;
};
// The failures OK reports, in order: the four choices are all checked; the number fields only
// while everything before them passed, and the first of them that fails ends the checks.
std::vector<ShapeEntryFailure> shapeEntryFailures(const ShapeEntries& entries);

// The fonts a font box offers: the screen's, and the settings' default report font even where this
// machine lacks it, so that a text or caption in the shop's own font passes the box's checks.
// Sorted, each once.
std::vector<std::string> fontChoices(const std::vector<std::string>& screenFonts, const std::string& defaultFont);

// A caption label takes the size of its one line of text in its own font.
forms::TPoint captionExtent(const forms::TFont& font, const std::string& text);

}  // namespace paperwork
