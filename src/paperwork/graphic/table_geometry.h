#pragma once

#include "forms/types.h"

#include <array>
#include <string>
#include <vector>

// The geometry of a designer table, as the "Table Properties" dialog draws it at about half size
// and as the builder lays its rules and texts from it. Preview x counts the page's left edge as
// 280; preview y is the dialog's own (the Header band's top at 120). The builder's y is counted
// from the top of each section instead (tableBuildVerticals). Every scaled measure is truncated
// toward zero.
namespace paperwork {

// "Spanning the Header, Individual Jobs & the Footer": a table with a header part in the Header,
// one body row in Individual Jobs (repeated per item when published) and a closing part in the
// Footer. Every other span is a table of one section.
inline constexpr const char* kSpanningTable = "Spanning the Header, Individual Jobs & the Footer";

// The dialog's field texts that the geometry reads.
struct TableFieldTexts {
    std::string span;
    bool header = true;
    std::string columns, rows;
    std::string alignment;
    std::string left, top;
    std::string topDimension1, topDimension2;
    std::string leftDimension1, leftDimension2, leftDimension3;
    // The width of the designer's Header canvas, which sets the scale (420 / 841).
    int canvasWidth = 841;
};

struct TablePreviewGeometry {
    long double PreviewScale = 0;
    bool spanning = false;
    // Columns 1 to 4 and rows 1 to 8, or 0 for a count outside those: then no column or row rule
    // and no cell is drawn.
    int columns = 0, rows = 0;
    // Left after "Center" moved it ((840 - Top Dimension 1) div 2), else as typed.
    int left = 0;
    // A single-section table with a header row has no closing part: Left Dimension 3 reads "0".
    bool leftDimension3Zeroed = false;
    int TableLeftX = 0, TableRightX = 0;
    int ColumnRuleX1 = 0, ColumnRuleX2 = 0, ColumnRuleX3 = 0;
    int FirstColumnTextX = 0;
    int HeaderBandHeight = 0;
    int HeaderRuleY = 0, HeaderBandBottomY = 0, HeaderTextY = 0;
    int BodyTopY = 0, BodyBottomY = 0;
    int FooterPartTopY = 0, FooterPartBottomY = 0;
    // The top of each row (one for a spanning table), the running decimal sum truncated.
    std::vector<int> rowTops;
};

// Left for an alignment of the page 840 wide: "Left" 0, "Center" (840 - width) div 2, "Right"
// 840 - width.
int alignedTableLeft(const std::string& alignment, int tableWidth);

// The preview's geometry from the field texts. Whole numbers are read as the class library reads
// them, Top Dimension 2 and Left Dimensions 2 and 3 as decimals with "."; a text that is not a
// number throws EConvertError, as the paint it stops.
TablePreviewGeometry tablePreviewGeometry(const TableFieldTexts& fields);

// The builder's vertical members, section-relative, set at the start of every build over the
// horizontal ones of the last paint. A table without a header row starts its body where the
// preview draws it: at the header rule.
TablePreviewGeometry tableBuildVerticals(const TableFieldTexts& fields, TablePreviewGeometry g);

// The rules inside the table, right to left; none for 1 column or a count outside 1 to 4.
std::vector<int> innerColumnRules(const TablePreviewGeometry& g);
// The right edge of column c (2 to columns), where its texts are anchored.
int columnRightEdge(const TablePreviewGeometry& g, int column);

// A rule's thickness t and the offset h that moves it left, by the thickness text; 0 and 0 for any
// other text.
struct RuleThickness {
    int t = 0, h = 0;
};
RuleThickness ruleThickness(const std::string& text);
// The preview's pen for the thickness text: 1, 1, 2, 2, 3 (1 for any other text).
int previewPenWidth(const std::string& text);

// Where a rule or a text given in builder coordinates is stored: Left 2 (x - 280), Top 2 y.
inline forms::TPoint storedTablePoint(int x, int y) { return {2 * (x - 280), 2 * y}; }

// The line and text slots a table takes in each section (Header, Individual Jobs, Footer).
struct TableTakes {
    std::array<int, 3> lines{};
    std::array<int, 3> texts{};
};
// A single-section table takes its slots in `section` (0 to 2).
TableTakes tableTakes(bool spanning, int section, bool header, int columns, int rows);

// The parts of text split at separator from the left; once limit parts exist (0: no limit) the
// rest, separators included, is the last part.
std::vector<std::string> explodeParts(const std::string& separator, const std::string& text, int limit);
// A colour field "r,g,b": RGBToColor of the whole numbers of its first three parts.
forms::TColor explode(const std::string& separator, const std::string& text, int limit);
// The colour as a record field: red, green and blue joined by ",".
std::string colourField(forms::TColor colour);

}  // namespace paperwork
