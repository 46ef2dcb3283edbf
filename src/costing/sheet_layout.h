#pragma once

#include <cstdint>
#include <optional>
#include <string>

// How many pieces of one size fit on a larger sheet and how they lie: printed sheets on a stock
// sheet, or final-size pieces on a printed sheet less its bleeds. The picture of the Stock page's
// "Details..." buttons is drawn from this. Pure: it reads no control, setting or file.
namespace costing {

enum class LayoutMode { StockSheet, PrintedSheet };

// The texts the layout is worked out from, as the item editor holds them.
struct SheetLayoutInput {
    LayoutMode mode = LayoutMode::StockSheet;
    bool metric = true;
    std::string description;
    // The size of the chosen stock; nullopt when the stock is not in the stock list.
    std::optional<std::string> stockSize;
    std::string printedSize;
    std::string finalSize;
    // Left, right, top and bottom bleed margins, in millimetres or (not metric) inches.
    std::string bleedLeft, bleedRight, bleedTop, bleedBottom;
};

// Every length is in whole millimetres unless it says otherwise.
struct SheetLayout {
    // The outer sheet, the piece as it lies (turned already), and the area that holds the pieces.
    std::int64_t outerX = 0, outerY = 0;
    std::int64_t pieceX = 0, pieceY = 0;
    std::int64_t areaX = 0, areaY = 0;
    // The dimension captions: whole millimetres and "mm", or the inch text and the inch mark.
    std::string outerXText, outerYText, pieceXText, pieceYText;
    // The printed sheet turned on the stock, the final piece turned on the printed sheet.
    bool printedTurned = false;
    bool finalTurned = false;
    // Both sizes of the outer sheet and of the piece are above 0, so the pieces can be fitted.
    bool fits = false;
    std::int64_t columns = 0, rows = 0;
    std::int64_t count = 0;
    // The bleed margins in millimetres, exact (0.125 inches are 3.175); 0 in stock mode.
    long double bleedLeftMm = 0, bleedRightMm = 0, bleedTopMm = 0, bleedBottomMm = 0;
};

// The folded products, whose final size is folded: the piece on the printed sheet is the open
// spread, twice the shorter final side.
bool isFoldedLayoutProduct(const std::string& description);

// An inch text doubled: the fraction signs spelled as decimals, the number times two in its
// shortest form ("8\xBD" gives "17"). A text that holds no number comes back as it was.
std::string doubledInchText(const std::string& inches);

// The layout by the orientation rules of both stages: a stage turns its piece only when turned
// gives strictly more; the final stage's tie follows the stock stage. Counts are worked out by
// arithmetic, so any size within the size texts' range gives its answer at once. Texts that
// cannot be read count as 0 millimetres.
SheetLayout workOutSheetLayout(const SheetLayoutInput& in);

}  // namespace costing
