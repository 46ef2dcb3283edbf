#pragma once

#include <array>
#include <string>

namespace costing {
class ItemTexts;
}

// The ink grid of an item: twelve ink rows (inks 1 to 6 of side 1, then of side 2) of fifteen
// texts, held by the Run Details window's cells Ink<row>_<column>, the guided editor's twins and
// the slot fields of the same names. Column 15, the InkMethodCode, names how the row is costed.
namespace costing {

constexpr int kInkRows = 12;

// Columns of an ink row.
constexpr int kInkJobRunCost = 1;  // then 2 to 4: quote runs 1 to 3
constexpr int kInkColour = 5;      // the predefined colour, a name of the ink list
constexpr int kInkCoverage = 6;    // percent of the sheet covered
constexpr int kInkMixColour = 7;   // 7 to 10: mix colours 1 to 4
constexpr int kInkMixPercent = 11; // 11 to 14: their percentages
constexpr int kInkMethodCode = 15;

// The runs of the ink totals in the order they are priced: quote runs 1 to 3 (cost columns e, f,
// g), then the job run (c).
constexpr std::array<char, 4> kInkRuns = {'e', 'f', 'g', 'c'};
// The cost columns of an item: e, f, g for a quote slot, c for a job slot.
const char* itemRuns(bool quote);
// Position of a cost column among kInkRuns.
int inkRunIndex(char runLetter);
// The ink grid column that holds a run's cost: 2, 3, 4 for e, f, g and 1 for c.
int inkRunColumn(char runLetter);

// "Ink3_2" for row 3, column 2.
std::string inkField(int row, int column);
// Its position among the item slot fields; -1 outside the grid.
int inkFieldIndex(int row, int column);

// The costing method of a row, from its InkMethodCode compared as a whole text: the method 1 to 5
// plus 10 ("Easy Mix") or 20 ("Hard Mix"). Method 4 ("Ignore Costing") and every text that is no
// code at all price nothing.
enum class InkMethod { Typed, Predefined, Mixture, AverageCost, None };
InkMethod inkMethod(const std::string& code);

// The texts of one ink row.
struct InkRowTexts {
    std::string code;
    std::string colour;
    std::string coverage;
    std::array<std::string, 4> mixColours;
    std::array<std::string, 4> mixPercents;
    std::array<std::string, 4> runCosts;  // in kInkRuns order: quote runs 1 to 3, then the job run
};
InkRowTexts readInkRow(const ItemTexts& item, int row);

}  // namespace costing
