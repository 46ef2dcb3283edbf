#pragma once

#include <array>
#include <string>

namespace costing {
class InkDivisor;
class ItemTexts;
}  // namespace costing

// The estimated ink costs that an item's ink rows of a predefined colour or of a mixture of
// predefined colours keep in their run cells (the ink dialog's "Estimated Costs:"). The ink cost
// row refreshes them slot by slot; they do not enter the row's cost, which prices such rows
// itself.
namespace costing {

// The item values of one run, as the run's estimate reads them.
struct InkRunItem {
    std::string docketType;   // ComboBox7
    std::string originals;    // ComboBox64, a whole number
    std::string size;         // ComboBox22, the sheet through the press
    std::string quantity;     // the run's quantity
    std::string wastage;      // the run's wastage percent
    std::string noOut;        // ComboBox49
    std::string binding;      // ComboBox58
    std::string leaves;       // ComboBox25
    std::string description;  // ComboBox1
    std::string pages;        // Edit28
};
InkRunItem inkRunItem(const ItemTexts& item, char runLetter);
// Sheets through the press per ordered item with the run's wastage, times the originals. Leaves
// and pages are read only where the item's kind counts them.
long double inkSheetFactor(const InkRunItem& run);

// The estimate of one run for a predefined colour: its price is the first equal entry of the ink
// list (the list's first row when none is equal); coverage is a decimal percent.
std::string e_tally_13b_b(const InkRunItem& run, const std::string& colour, const std::string& coverage,
                          InkDivisor& divisor);
// The same for a mix of up to four colours weighted by their percentages, which are not scaled to
// 100; a colour "N.A." adds nothing. Coverage is a whole percent here.
std::string e_tally_13b_c(const InkRunItem& run, const std::array<std::string, 4>& mixColours,
                          const std::array<std::string, 4>& mixPercents, const std::string& coverage,
                          InkDivisor& divisor);

// Refreshes the run cells of the item's rows of a predefined colour or a mixture, each cell
// written as soon as it is priced: the open item's cells in the Run Details window while that
// window's "Automatic Costing" radio of the item's kind is selected, a stored slot's fields while
// its AutomaticCosting flag is set, in either mode; otherwise nothing of the item is priced.
void e_tally_13b_a(const ItemTexts& item, InkDivisor& divisor);

// The run cells of all twelve rows of the Run Details window copied to the guided editor's twins.
void copyInkRunsToGuidedEditor();

}  // namespace costing
