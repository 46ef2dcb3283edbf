/*
 * Computes where the rules, bands and rows of a table fall, first for the dialog's preview and
 * then for building it. tablePreviewGeometry turns the field texts into a scale, the column
 * positions and the preview's heights; tableBuildVerticals takes that result and replaces its
 * vertical positions, keeping scale and columns. The column helpers then read the finished
 * geometry. The remaining functions stand apart: they translate thickness choices, count the lines
 * and texts a table uses, and convert colours to and from text.
 */
#include "paperwork/graphic/table_geometry.h"

#include "paperwork/graphic/graphic_template.h"
#include "rtl/numbers.h"

namespace paperwork {

namespace {

constexpr int kPageWidth = 840;
constexpr int kPreviewLeft = 280;
constexpr int kHeaderBandTop = 120;
constexpr int kSpanningGap = 23;
// The height of the dialog's small hidden header label, by which the header texts are centred.
constexpr int kHeaderLabelHeight = 10;

// The product is cut toward zero, not rounded, so where terms are added before or after scaling
// can shift a position by a pixel.
int scaled(long double measure, long double scale) { return static_cast<int>(rtl::Trunc(measure * scale)); }

// Zero stands for both text that is no number and a count out of range: with last 4, "4" gives 4
// while "5" and "x" give 0.
int countIn(const std::string& text, int last) {
    int n = 0;
    return rtl::TryStrToInt(text, n) && n >= 1 && n <= last ? n : 0;
}

bool isSpanning(const std::string& span) { return span == kSpanningTable; }

}  // namespace

// A table 600 wide starts at 120 for Center and at 240 for Right. One wider than the page gets a
// negative left.
int alignedTableLeft(const std::string& alignment, int tableWidth) {
    if (alignment == "Center") return (kPageWidth - tableWidth) / 2;
    if (alignment == "Right") return kPageWidth - tableWidth;
    return 0;
}

TablePreviewGeometry tablePreviewGeometry(const TableFieldTexts& f) {
    TablePreviewGeometry g;
    g.spanning = isSpanning(f.span);
    g.columns = countIn(f.columns, 4);
    g.rows = countIn(f.rows, 8);
    const int topDimension1 = rtl::StrToInt(f.topDimension1);
    // Centring works from the table's width and leaves the Left field unread.
    g.left = f.alignment == "Center" ? alignedTableLeft("Center", topDimension1) : rtl::StrToInt(f.left);
    const int top = rtl::StrToInt(f.top);
    const int leftDimension1 = rtl::StrToInt(f.leftDimension1);
    const long double w = rtl::StrToFloat(f.topDimension2);
    const long double leftDimension2 = rtl::StrToFloat(f.leftDimension2);
    g.leftDimension3Zeroed = !g.spanning && f.header;
    // With a header on a table that does not span, the third field is not read and counts as 0;
    // the flag records this in the result.
    const long double leftDimension3 = g.leftDimension3Zeroed ? 0 : rtl::StrToFloat(f.leftDimension3);

    // The canvas width is the divisor and must not be 0; a width of 840 gives a scale of 0.5.
    const long double s = static_cast<long double>(420) / f.canvasWidth;
    g.PreviewScale = s;
    g.TableLeftX = kPreviewLeft + scaled(g.left, s) - (f.alignment == "Right" ? 1 : 0);
    g.TableRightX = g.TableLeftX + scaled(topDimension1, s);
    // Each rule is measured from the right edge and cut once, so the loss does not add up over the
    // columns: with w 75 and scale 0.5 the offsets are 112, 75 and 37, where three cut widths
    // would reach only 111.
    if (g.columns == 4) g.ColumnRuleX1 = g.TableRightX - scaled(w * s * 3, 1);
    if (g.columns >= 3) g.ColumnRuleX2 = g.TableRightX - scaled(w * s * 2, 1);
    g.ColumnRuleX3 = g.columns >= 2 ? g.TableRightX - scaled(w, s) : 420 - scaled(w, s);
    g.FirstColumnTextX = g.TableLeftX + 3;

    // Each height is halved in whole numbers on its own: 25 and 31 give 12 + 15 = 27, not 28.
    g.HeaderBandHeight = top / 2 + (f.header ? leftDimension1 / 2 : 0);
    g.HeaderBandBottomY = kHeaderBandTop + g.HeaderBandHeight;
    g.HeaderRuleY = g.HeaderBandBottomY - scaled(leftDimension1, s);
    g.HeaderTextY = g.HeaderRuleY + (g.HeaderBandBottomY - g.HeaderRuleY - kHeaderLabelHeight) / 2 + 2;
    const int gap = g.spanning ? kSpanningGap : 0;
    // A spanning table has the same gap above and below its body; otherwise the three parts touch.
    g.BodyTopY = g.HeaderBandBottomY + gap;
    g.BodyBottomY = g.BodyTopY + scaled(leftDimension2, s);
    g.FooterPartTopY = g.BodyBottomY + gap;
    g.FooterPartBottomY = g.FooterPartTopY + scaled(leftDimension3, s);

    const int rows = g.spanning ? 1 : g.rows;
    // The pitch keeps its fraction and only the stored tops are cut: a body of 100 with 8 rows
    // gives offsets 0, 12, 25, 37 and so on. No rows means no division and an empty list.
    const long double pitch = rows > 0 ? static_cast<long double>(g.BodyBottomY - g.BodyTopY) / rows : 0;
    long double y = g.BodyTopY;
    for (int r = 0; r < rows; ++r, y += pitch) g.rowTops.push_back(static_cast<int>(rtl::Trunc(y)));
    return g;
}

// Expects g from tablePreviewGeometry, since the scale, the spanning flag and the row count are
// taken from it. It is a copy, so the caller's preview geometry stays as it was.
TablePreviewGeometry tableBuildVerticals(const TableFieldTexts& f, TablePreviewGeometry g) {
    const long double s = g.PreviewScale;
    const int top = rtl::StrToInt(f.top);
    const int d1 = rtl::StrToInt(f.leftDimension1);
    const long double d2 = rtl::StrToFloat(f.leftDimension2);
    const long double d3 = rtl::StrToFloat(f.leftDimension3);
    g.HeaderRuleY = scaled(top, s);
    g.HeaderBandBottomY = scaled(d1 + top, s);
    g.HeaderTextY = g.HeaderRuleY + (g.HeaderBandBottomY - g.HeaderRuleY - kHeaderLabelHeight) / 2 + 2;
    if (g.spanning) {
        // The body of a spanning table is measured from 0, not from the header band.
        g.BodyTopY = 0;
        g.BodyBottomY = scaled(d2, s);
        g.FooterPartTopY = g.BodyBottomY + kSpanningGap;
    } else {
        g.BodyTopY = f.header ? g.HeaderBandBottomY : g.HeaderRuleY;
        // The heights are summed before scaling, so the cut happens once: at scale 0.5, heights of
        // 101, 31 and 41 end at 86, while cutting each would give 85.
        g.BodyBottomY = scaled(d2 + (f.header ? d1 : 0) + top, s);
        g.FooterPartTopY = g.BodyBottomY;
    }
    g.FooterPartBottomY = scaled(d3, s) + g.FooterPartTopY;
    // The copy still holds the preview's row tops, which must go before the new ones are added.
    g.rowTops.clear();
    const int rows = g.spanning ? 1 : g.rows;
    const long double pitch = rows > 0 ? static_cast<long double>(g.BodyBottomY - g.BodyTopY) / rows : 0;
    long double y = g.BodyTopY;
    for (int r = 0; r < rows; ++r, y += pitch) g.rowTops.push_back(static_cast<int>(rtl::Trunc(y)));
    return g;
}

// The order runs from right to left, as ColumnRuleX3 lies one column width from the right edge and
// ColumnRuleX1 three.
std::vector<int> innerColumnRules(const TablePreviewGeometry& g) {
    switch (g.columns) {
        case 4:
            return {g.ColumnRuleX3, g.ColumnRuleX2, g.ColumnRuleX1};
        case 3:
            return {g.ColumnRuleX3, g.ColumnRuleX2};
        case 2:
            return {g.ColumnRuleX3};
        default:
            return {};
    }
}

// Columns count from 1. Of four, column 4 ends at the table's right edge, column 3 at ColumnRuleX3
// and column 1 at ColumnRuleX1.
int columnRightEdge(const TablePreviewGeometry& g, int column) {
    const int fromRight = g.columns - column;
    if (fromRight <= 0) return g.TableRightX;
    if (fromRight == 1) return g.ColumnRuleX3;
    if (fromRight == 2) return g.ColumnRuleX2;
    return g.ColumnRuleX1;
}

// The second number is half the first, rounded down.
RuleThickness ruleThickness(const std::string& text) {
    if (text == "1 Pixel") return {1, 0};
    if (text == "2 Pixels") return {2, 1};
    if (text == "3 Pixels") return {3, 1};
    if (text == "4 Pixels") return {4, 2};
    if (text == "5 Pixels") return {5, 2};
    return {};
}

int previewPenWidth(const std::string& text) {
    if (text == "3 Pixels" || text == "4 Pixels") return 2;
    if (text == "5 Pixels") return 3;
    return 1;
}

// A spanning table spreads its needs over all three entries and ignores section and rows; any
// other puts everything into its section's entry. With a header, 4 columns and 5 rows that is 3 *
// 6 + 5 = 23 lines and 6 * 4 = 24 texts. A section outside 0 to 2 adds nothing.
TableTakes tableTakes(bool spanning, int section, bool header, int columns, int rows) {
    const int h = header ? 1 : 0;
    TableTakes t;
    if (spanning) {
        t.lines = {h * (columns + 2), columns + 2, columns + 2};
        t.texts = {h * columns, columns, 0};
    } else if (section >= 0 && section < 3) {
        t.lines[static_cast<std::size_t>(section)] = (2 + h) * (columns + 2) + rows;
        t.texts[static_cast<std::size_t>(section)] = (h + rows) * columns;
    }
    return t;
}

std::vector<std::string> explodeParts(const std::string& separator, const std::string& text, int limit) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // An empty separator would be found at the same place for ever, so it skips the loop and the
    // text comes back whole.
    while (!separator.empty()) {
        // The last allowed part takes the rest unsplit: "1,2,3,4" with limit 3 gives "1", "2" and
        // "3,4". A limit of 0 or less sets no bound.
        if (limit > 0 && static_cast<int>(parts.size()) == limit - 1) break;
        const std::size_t at = text.find(separator, from);
        if (at == std::string::npos) break;
        parts.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

forms::TColor explode(const std::string& separator, const std::string& text, int limit) {
    std::vector<std::string> parts = explodeParts(separator, text, limit);
    // Exactly three parts make the indexing below valid; short input is padded with empty strings
    // and extra parts are dropped.
    parts.resize(3);
    return RGBToColor(rtl::StrToInt(parts[0]), rtl::StrToInt(parts[1]), rtl::StrToInt(parts[2]));
}

std::string colourField(forms::TColor colour) {
    // System colours are resolved to real ones before the bytes are taken. Red is the lowest byte,
    // so 0x0000FF becomes "255,0,0", the order explode reads.
    const forms::TColor c = forms::ColorToRGB(colour);
    return std::to_string(GetByte(c, 0)) + "," + std::to_string(GetByte(c, 8)) + "," + std::to_string(GetByte(c, 16));
}

}  // namespace paperwork
