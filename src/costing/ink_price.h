#pragma once

#include "costing/ink_method.h"

#include <array>
#include <string>

// Pricing of the ink rows of an item from the shop's ink list (TForm4.ListBox20 with the prices per
// unit weight in ListBox20a) and its coverage area of one unit weight of ink (TForm4.Edit45).
namespace costing {

// Position of an ink in the ink list by its whole name, the first or the last equal entry; 0 (the
// list's "N.A." row) when no entry is equal.
int inkListIndex(const std::string& name, bool lastOccurrence);
// The price of the ink at that position; throws the list-index error outside the price list.
long double inkListPrice(int index);
// The coverage area of one unit weight in square metres per kilogram: square feet per pound are
// converted under imperial settings.
long double inkCoverageArea();

// Divides an ink amount by no. out x coverage area. Either divisor at 0 gives 0 after telling the
// user which value is 0: once per tally for each of the two, since one setting or one item can
// meet every row and run of the sheet.
class InkDivisor {
public:
    long double divide(long double numerator, long double noOut, long double coverageArea);

private:
    bool toldArea_ = false;
    bool toldNoOut_ = false;
};

// The ink cost of an item's runs, in kInkRuns order: quote runs 1 to 3, then the job run.
using InkRunTotals = std::array<double, 4>;

// The sheet through the press and the printed quantity of each run (kInkRuns order) as the ink
// cost row prepares them.
struct InkSheet {
    std::string size;
    std::array<std::string, 4> quantities{"0.00", "0.00", "0.00", "0.00"};
    std::string noOut;
};

// Adds one ink row's cost of every run to the totals: the typed run costs for method 1, else the
// amount of ink that covers the printed area at the price of the predefined colour, of the mix or
// of the list's "Average Cost" entry (the last equal entry of the list each time). The coverage
// and the coverage area are read for every row, whatever its method.
void innk(const InkRowTexts& row, const InkSheet& sheet, InkRunTotals& totals, InkDivisor& divisor);

}  // namespace costing
