/*
 * Turns an amount, a weight or a destination name into a shipping price text from the settings
 * table. A destination is first resolved to a row number, then BandLookup compares the amount with
 * one set of thresholds to choose the band, and cellText reads the price there. Row 0 means that
 * no row matched and has to be filtered out before a cell is read. Nothing is kept here between
 * calls, so a changed setting counts at the next lookup.
 */
#include "costing/delivery_rates.h"

#include "costing/job_columns.h"
#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"

#include <array>
#include <stdexcept>
#include <string>

namespace costing {

namespace {

// One fewer than kBands: the ninth band has no upper limit of its own.
constexpr int kThresholdCount = 8;

void requireRow(int row) {
    if (row < 1 || row > kDestinationRows) throw std::out_of_range("shipping row " + std::to_string(row));
}

std::string cellText(int row, int band) {
    const std::string text = startup::settings().shippingPrice(row, band);
    return text.empty() ? std::string("0.00") : text;
}

const std::string& threshold(Thresholds kind, int k) {
    return kind == Thresholds::Cost ? startup::settings().costThreshold(k) : startup::settings().weightThreshold(k);
}

std::string destinationLookup(const std::string& destination, Thresholds kind, double amount) {
    const int row = destinationRow(destination);
    // BandLookup throws for row 0, so an unmatched destination is answered here.
    return row == 0 ? std::string("0.00") : BandLookup(row, kind, amount);
}

std::string companyDestination(int company) {
    return itemAt(startup::settings().outworkCompanies().destination, company);
}

}  // namespace

ShippingMethod shippingMethod() {
    const std::string& method = startup::settings().shippingCalculation();
    if (method == "Destination") return ShippingMethod::Destination;
    if (method == "Weight") return ShippingMethod::Weight;
    if (method == "Cost") return ShippingMethod::Cost;
    if (method == "Destination and Weight") return ShippingMethod::DestinationAndWeight;
    if (method == "Destination and Cost") return ShippingMethod::DestinationAndCost;
    return ShippingMethod::None;
}

bool byWeight(ShippingMethod method) {
    return method == ShippingMethod::Weight || method == ShippingMethod::DestinationAndWeight;
}

bool byDestination(ShippingMethod method) {
    return method == ShippingMethod::Destination || method == ShippingMethod::DestinationAndWeight ||
           method == ShippingMethod::DestinationAndCost;
}

std::string BandLookup(int row, Thresholds thresholds, double amount) {
    requireRow(row);
    int band = kBands;
    // Counting down leaves the lowest empty threshold in band; with none empty, band 9 stands.
    for (int k = kThresholdCount; k >= 1; --k)
        if (threshold(thresholds, k).empty()) band = k;
    // A limit that fits overrides the empty-threshold band, even one with a lower number. With
    // limits 10 and 20 and the rest empty, the first loop gives band 3; an amount of 15 then moves
    // to band 2, while 25 stays in band 3. The loop does not stop at a match, so each set limit is
    // converted and a bad one throws whatever the amount.
    for (int k = kThresholdCount; k >= 1; --k) {
        const std::string& limit = threshold(thresholds, k);
        if (!limit.empty() && static_cast<long double>(amount) <= rtl::StrToFloat(limit)) band = k;
    }
    return cellText(row, band);
}

std::string ccost(double amount) { return BandLookup(1, Thresholds::Cost, amount); }

std::string wweight(double amount) { return BandLookup(1, Thresholds::Weight, amount); }

std::string destandcost(double amount) {
    return destinationLookup(jobs::SheetView::destination().Text(), Thresholds::Cost, amount);
}

std::string destandweight(double amount) {
    return destinationLookup(jobs::SheetView::destination().Text(), Thresholds::Weight, amount);
}

std::string destandcost(int company, double amount) {
    if (company < 0 || company >= startup::settings().outworkCompanies().destination.Count()) return "0.00";
    return destinationLookup(companyDestination(company), Thresholds::Cost, amount);
}

std::string destandweight(int company, double amount) {
    if (company < 0 || company >= startup::settings().outworkCompanies().destination.Count()) return "0.00";
    return destinationLookup(companyDestination(company), Thresholds::Weight, amount);
}

std::string destinationName(int row) {
    requireRow(row);
    return startup::settings().destinationName(row);
}

int destinationRow(const std::string& destination) {
    int found = 0;
    // There is no early exit: if rows 3 and 7 share the name, 7 is returned.
    for (int row = 1; row <= kDestinationRows; ++row)
        if (destinationName(row) == destination) found = row;
    return found;
}

std::string destinationBand1(const std::string& destination) {
    const int row = destinationRow(destination);
    return row == 0 ? std::string("0.00") : cellText(row, 1);
}

bool rowIncludesTax(int row) {
    requireRow(row);
    return startup::settings().destinationTaxed(row);
}

}  // namespace costing
