#include "costing/delivery_rates.h"

#include "costing/job_columns.h"
#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "rtl/numbers.h"
#include "windows/settings/form4.h"

#include <array>
#include <stdexcept>
#include <string>

namespace costing {

namespace {

constexpr int kThresholdCount = 8;

const std::array<forms::TLabel* TForm4::*, kDestinationRows> kRowNames = {
    &TForm4::Label102, &TForm4::Label103, &TForm4::Label104, &TForm4::Label105, &TForm4::Label106,
    &TForm4::Label108, &TForm4::Label109, &TForm4::Label110, &TForm4::Label111, &TForm4::Label112};
const std::array<forms::TComboBox* TForm4::*, kDestinationRows> kTaxChoices = {
    &TForm4::ComboBox36, &TForm4::ComboBox37, &TForm4::ComboBox38, &TForm4::ComboBox39, &TForm4::ComboBox40,
    &TForm4::ComboBox41, &TForm4::ComboBox42, &TForm4::ComboBox43, &TForm4::ComboBox44, &TForm4::ComboBox45};
const std::array<forms::TLabel* TForm4::*, kThresholdCount> kCostThresholds = {
    &TForm4::Label117, &TForm4::Label118, &TForm4::Label119, &TForm4::Label120,
    &TForm4::Label121, &TForm4::Label122, &TForm4::Label123, &TForm4::Label124};
const std::array<forms::TLabel* TForm4::*, kThresholdCount> kWeightThresholds = {
    &TForm4::Label126, &TForm4::Label127, &TForm4::Label128, &TForm4::Label129,
    &TForm4::Label130, &TForm4::Label131, &TForm4::Label132, &TForm4::Label133};

void requireRow(int row) {
    if (row < 1 || row > kDestinationRows) throw std::out_of_range("shipping row " + std::to_string(row));
}

std::string cellText(int row, int band) {
    const std::string text = Form4->priceCell(row, band)->Text();
    return text.empty() ? std::string("0.00") : text;
}

const std::string& threshold(Thresholds kind, int k) {
    const auto& labels = kind == Thresholds::Cost ? kCostThresholds : kWeightThresholds;
    return (Form4->*labels[static_cast<std::size_t>(k - 1)])->Caption();
}

std::string destinationLookup(const std::string& destination, Thresholds kind, double amount) {
    const int row = destinationRow(destination);
    return row == 0 ? std::string("0.00") : BandLookup(row, kind, amount);
}

std::string companyDestination(int company) { return itemAt(Form4->ListBox27c->Items(), company); }

}  // namespace

ShippingMethod shippingMethod() {
    const std::string& method = Form4->ComboBox35->Text();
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
    for (int k = kThresholdCount; k >= 1; --k)
        if (threshold(thresholds, k).empty()) band = k;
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
    if (company < 0 || company >= Form4->ListBox27c->Items().Count()) return "0.00";
    return destinationLookup(companyDestination(company), Thresholds::Cost, amount);
}

std::string destandweight(int company, double amount) {
    if (company < 0 || company >= Form4->ListBox27c->Items().Count()) return "0.00";
    return destinationLookup(companyDestination(company), Thresholds::Weight, amount);
}

std::string destinationName(int row) {
    requireRow(row);
    return (Form4->*kRowNames[static_cast<std::size_t>(row - 1)])->Caption();
}

int destinationRow(const std::string& destination) {
    int found = 0;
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
    return (Form4->*kTaxChoices[static_cast<std::size_t>(row - 1)])->Text() == "Yes";
}

}  // namespace costing
