#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

// The arithmetic behind the guided editor's automatic quantities, apart from its controls: how
// many printed sheets come out of a stock sheet, how many final pieces out of a printed sheet, and
// the guillotine cuts of both.
namespace guided {

// Whole millimetres: the stock sheet (or media roll), the printed sheet, the printable area inside
// the bleeds and the final piece as it lies flat on the printed sheet.
struct LayoutSizes {
    std::int64_t stockX = 0, stockY = 0;
    std::int64_t sheetX = 0, sheetY = 0;
    std::int64_t areaX = 0, areaY = 0;
    std::int64_t finalX = 0, finalY = 0;
};

struct Quantities {
    std::int64_t sheets = 0;     // printed sheets out of one stock sheet
    std::int64_t pieces = 0;     // final pieces out of one printed sheet
    std::int64_t sheetCuts = 0;  // cuts of the stock sheet
    std::int64_t pieceCuts = 0;  // cuts of the printed sheet
};

// Sides beyond this are not laid out.
inline constexpr std::int64_t kMaxSide = INT_MAX;

// The products whose final size is the folded size, so the piece on the sheet is twice as large
// along its shorter side.
bool isSpreadProduct(const std::string& description);

// Each stage lays its piece straight, or turned when that gives strictly more; its cuts are 2 for
// each side whose leftover is above 1 mm, plus cutsPerDivision for every division. Nothing when a
// side is 0 or below (or beyond kMaxSide), or when either stage gets no piece out.
std::optional<Quantities> workOutQuantities(const LayoutSizes& sizes, int cutsPerDivision);

}  // namespace guided
