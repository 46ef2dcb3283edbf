#pragma once

#include <string>

// The shop's shipping price table on the Settings Details window: ten named destination rows of
// nine price bands, and two rows of eight thresholds (costs and weights in kilograms) that pick a
// band. Every lookup reads the window at its call and returns a price text: the chosen cell's
// text, or "0.00" when no row is named so or the cell is empty. A threshold that is not empty and
// not a number throws rtl::EConvertError.
namespace costing {

constexpr int kDestinationRows = 10;
constexpr int kBands = 9;

enum class Thresholds { Cost, Weight };

// The shipping calculation method of the settings (TForm4.ComboBox35). A text other than the six
// methods prices like "None".
enum class ShippingMethod { None, Destination, Weight, Cost, DestinationAndWeight, DestinationAndCost };
ShippingMethod shippingMethod();
bool byWeight(ShippingMethod method);
bool byDestination(ShippingMethod method);

// The band cell of `row` (1 to 10) for the amount: the lowest band whose threshold is set and not
// below the amount (thresholds are inclusive upper limits), else the lowest band whose threshold
// is empty, else band 9. Thresholds are taken in their own order, unsorted.
std::string BandLookup(int row, Thresholds thresholds, double amount);

// Row 1, whatever its name.
std::string ccost(double amount);
std::string wweight(double amount);
// The row named by the job's shipping destination (TForm1b.ComboBox11).
std::string destandcost(double amount);
std::string destandweight(double amount);
// The row named by the shipping destination of outwork company `company` (its index in
// TForm4.ListBox27, destination in ListBox27c); an index outside the list names no row.
std::string destandcost(int company, double amount);
std::string destandweight(int company, double amount);

// Row names compare as whole texts, case and blanks counted; an empty name matches an empty text.
std::string destinationName(int row);
// The last row named so, 0 when none is.
int destinationRow(const std::string& destination);
// Band 1 of the last row named so: the price of the "Destination" method; "0.00" for none.
std::string destinationBand1(const std::string& destination);
// The row's Include Tax choice is exactly "Yes".
bool rowIncludesTax(int row);

}  // namespace costing
