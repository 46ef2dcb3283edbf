#pragma once

#include "forms/types.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// A graphic report's template, admin_<N>.dat, as a plain model, with the pure parser and writer
// between its bytes and the model. The designer fills its canvases from the model and builds the
// model from them to save.
//
// The file, one value a line, every line ended by CR LF:
//   table records, 37 lines each (28 fields, 8 empty lines, "#end of table data"), then "#";
//   30 member blocks, a heading and 100 names each ("Shape<k>", "RichEdit<k>" or "nil");
//   for each kind in turn (lines, images, texts, shapes), a heading and the records of the Header,
//   of Individual Jobs and of the Footer (100 lines, 10 images, 200 texts, 20 shapes a section);
//   the two page-break lines, "true" or "false".
// Headings and record end marks are never examined; numbers are whole numbers as the class
// library converts them ("$10" is 16); only "true" is true; a colour is three lines R, G, B.
// A text line "#richedit lines end" would end its record early, so the writer puts one byte 0x7F
// before such a line and before a line that already starts with 0x7F, and the reader takes one
// leading 0x7F off every text line.
namespace paperwork {

constexpr int kTemplateSections = 3;
constexpr int kTemplateLines = 100;
constexpr int kTemplateImages = 10;
constexpr int kTemplateTexts = 200;
constexpr int kTemplateShapes = 20;
constexpr int kTemplateTables = 5;
constexpr int kTableFields = 36;
constexpr int kMemberEntries = 100;
constexpr int kMemberLists = 30;

// Positions are stored canvas pixels: the place in the unscrolled canvas. A record is placed when
// its stored top is on the page (isOnPage, page_geometry.h).
struct TemplateLine {
    int width = 0, height = 0, top = 0, left = 0;
    forms::TColor color = forms::clBlack;
};

struct TemplateImage {
    int width = 0, height = 0, top = 0, left = 0;
};

struct TemplateText {
    std::vector<std::string> lines;
    std::string fontName;
    int fontSize = 0;
    int top = 0;
    // For "left" the stored left edge, for "centre" that plus half the width, for "right" plus the
    // whole width.
    int anchor = 0;
    forms::TColor color = forms::clBlack;
    bool bold = false, italic = false, underline = false, strikeout = false;
    // "left", "centre" or "right"; any other word is kept as read.
    std::string alignment = "left";
};

struct TemplateShape {
    int width = 0, height = 0, top = 0, left = 0;
    std::string kind = "stRectangle";  // "stRectangle", "stRoundRect", "stCircle", "stEllipse"
    int penWidth = 1;
    std::string brushStyle = "bsSolid";  // "bsSolid", "bsClear", ... "bsDiagCross"
    forms::TColor penColor = forms::clBlack;
    forms::TColor brushColor = forms::clBlack;
    std::string caption;
    std::string captionFontName;
    int captionFontSize = 0;
    forms::TColor captionColor = forms::clBlack;
    forms::TColor captionBackground = forms::clWhite;
    std::string captionAlignment = "left";
    bool bold = false, italic = false, underline = false, strikeout = false;
    int captionWidth = 0, captionHeight = 0, captionTop = 0, captionLeft = 0;
};

struct TemplateSection {
    std::array<TemplateLine, kTemplateLines> lines;
    std::array<TemplateImage, kTemplateImages> images;
    std::array<TemplateText, kTemplateTexts> texts;
    std::array<TemplateShape, kTemplateShapes> shapes;
};

// One table's record: its 36 fields as text, in file order. The writer writes fields 1 to 28 and
// skips a table whose first field is empty.
using TableRecord = std::array<std::string, kTableFields>;

// The slot numbers of one member list, 0 for none: line slots 1..100 in a rule list, text slots
// 1..200 in a text list.
using MemberList = std::array<int, kMemberEntries>;

// Member list of table t (1..5) in section s (0 Header, 1 Individual Jobs, 2 Footer), of rules or
// of texts: its place among the 30 lists of the file.
constexpr int memberListIndex(int section, bool texts, int table) {
    return section * 10 + (texts ? 5 : 0) + (table - 1);
}
// The list's name in the file and in the designer: "table1" .. "table5a_3".
std::string memberListName(int index);

struct GraphicTemplate {
    std::vector<TableRecord> tables;
    std::array<MemberList, kMemberLists> members{};
    std::array<TemplateSection, kTemplateSections> sections;
    bool pageBreakHeader = false;
    bool pageBreakJobs = false;
};

// The result of a parse: the model, or the line (1-based) where the file ends too early or holds
// something other than a whole number.
struct TemplateParse {
    bool ok = false;
    int damagedLine = 0;
    GraphicTemplate model;
};

// Reads the bytes into a fresh model; nothing else is touched.
TemplateParse parseGraphicTemplate(std::string bytes);

// The whole file, composed in memory.
std::string writeGraphicTemplate(const GraphicTemplate& model);

// The colour channel of a colour value at bit offset 0, 8 or 16 (R, G, B); shift taken modulo 32.
int GetByte(forms::TColor value, int shift);
// (r and 255) + 256 (g and 255) + 65536 (b and 255).
forms::TColor RGBToColor(int r, int g, int b);

}  // namespace paperwork
