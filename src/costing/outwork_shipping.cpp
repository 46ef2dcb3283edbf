/*
 * Puts a price and a tax share into each of the four columns of an outwork line. priceOutworkLine
 * picks the road: zeros for no company, a flat delivery cost, or the courier tables. The courier
 * road works from totals of the whole job sheet, so one pass fills all lines that show the same
 * company. On both priced roads the columns without printing are zeroed before the tax shares are
 * taken, so that the shares belong to the prices written. The sheet totals run last, once prices
 * and shares are in place.
 */
#include "costing/outwork_shipping.h"

#include "costing/delivery_rates.h"
#include "costing/job_columns.h"
#include "costing/job_totals.h"
#include "costing/shared_rules.h"
#include "costing/size_text.h"
#include "costing/weights.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/sheet_view.h"
#include "rtl/numbers.h"
#include "startup/run_flags_view.h"
#include "startup/settings_view.h"

#include <array>
#include <cstdint>
#include <string>

namespace costing {

namespace {

using Prices = std::array<std::string, kColumns>;
using Shares = std::array<long double, kColumns>;

long double number(const std::string& text) { return rtl::StrToFloat(text); }

struct LineTax {
    TaxMode mode = TaxMode::Unset;
    long double rate = 0;
};

// The rate is read only under the two modes that use it, so its text need not be a number
// otherwise. The zero factor, which a rate of -100 gives, is reported here once rather than for
// each column.
LineTax lineTax() {
    LineTax tax;
    tax.mode = taxMode();
    if (tax.mode == TaxMode::Including || tax.mode == TaxMode::Excluding)
        tax.rate = number(jobs::SheetView::taxRate().Text());
    if (tax.mode == TaxMode::Including) warnZeroTaxFactor(1 + tax.rate / 100);
    return tax;
}

// Shares are held in double precision.
long double shareOf(long double cost, const LineTax& tax) {
    switch (tax.mode) {
        case TaxMode::Including: {
            // The cost already holds the tax: 110 at 10 percent gives 110 - 110 / 1.1 = 10. A zero
            // factor gives a share of 0 instead of a division by zero.
            const long double factor = 1 + tax.rate / 100;
            return factor == 0 ? 0 : static_cast<double>(cost - cost / factor);
        }
        case TaxMode::Excluding:
            // The tax comes on top of the cost: 110 at 10 percent gives 11.
            return static_cast<double>(cost * tax.rate / 100);
        case TaxMode::NotApplicable:
        case TaxMode::Unset:
            break;
    }
    return 0;
}

// Works from the price texts, not the figures behind them, so a share matches the price as shown.
Shares sharesOf(const Prices& prices, const LineTax& tax) {
    Shares shares{};
    for (std::size_t k = 0; k < shares.size(); ++k) shares[k] = shareOf(number(prices[k]), tax);
    return shares;
}

// Lines count from 1 and the stored shares from 0. The whole set of shares for the line is
// replaced.
void writeLine(int line, const Prices& prices, const Shares& shares) {
    const OutworkLine l = outworkLine(line);
    for (std::size_t k = 0; k < prices.size(); ++k) l.costs[k]->setText(prices[k]);
    startup::runFlags().OutworkTaxShares[static_cast<std::size_t>(line - 1)] = shares;
}

// Compares the text itself, so only a total written exactly "0.00" empties its column.
void clearEmptyColumns(Prices& prices) {
    for (int column = 0; column < kColumns; ++column)
        if (jobColumn(column).printingTotal->Text() == "0.00") prices[static_cast<std::size_t>(column)] = "0.00";
}

// Searches from the end, so the last of several equal names wins; -1 when there is none.
int lastCompanyNamed(const std::string& name) {
    const forms::TStringList& companies = startup::settings().outworkCompanies().names;
    for (int i = companies.Count() - 1; i >= 0; --i)
        if (companies[i] == name) return i;
    return -1;
}

// All columns start from the same cost. The printing totals are read as they stand, without the
// refresh the courier road makes.
void priceFixedCost(int line, int company) {
    const long double cost =
        number(itemAt(startup::settings().outworkCompanies().deliveryCost, company)) * TripFactor(company);
    Prices prices;
    prices.fill(rtl::MoneyText(cost));
    clearEmptyColumns(prices);
    writeLine(line, prices, sharesOf(prices, lineTax()));
}

// The column's price after adjustments and discount, as the courier tables are looked up with.
std::array<double, kColumns> amountsByCost() {
    std::array<double, kColumns> amounts{};
    for (int column = 0; column < kColumns; ++column) {
        const JobColumn c = jobColumn(column);
        const long double total = number(c.printingTotal->Text()) + number(c.adjustments->Text());
        // A total of 200 with adjustments of 20 and a discount of 10 gives 220 * 90 * 0.01 = 198.
        amounts[static_cast<std::size_t>(column)] =
            static_cast<double>(total * (100 - number(c.discount->Text())) * 0.01L);
    }
    return amounts;
}

long double itemWeight(const jobs::ItemSlot& slot, int column) {
    const ColumnFields& fields = columnFields(column);
    const long double quantity = number(slot.text(fields.quantity));
    const long double factor = ShippingWastageFactor(slot.text(fields.wastage));
    // Envelopes are weighed by their own size and return before the sheet size and stock are read.
    // Here the originals are multiplied in directly; for other items they go into LeavesPerItem
    // with the leaves.
    if (isEnvelope(slot.text("ComboBox1")))
        return quantity * number(slot.text("ComboBox64")) * getenvweight(slot.text("ComboBox28")) * factor;
    ItemLeaves leaves;
    leaves.description = slot.text("ComboBox1");
    leaves.binding = slot.text("ComboBox58");
    leaves.leavesPerPad = slot.text("ComboBox25");
    leaves.pages = slot.text("Edit28");
    leaves.docketType = slot.text("ComboBox7");
    leaves.originals = slot.text("ComboBox64");
    const std::string& size = slot.text("ComboBox48");
    // One side is widened to 64 bits before the multiplication, so a large sheet does not overflow
    // an int product.
    const auto area = static_cast<long double>(static_cast<std::int64_t>(getmmsizex(size)) * getmmsizey(size));
    return area * 1e-9L * getdensity(slot.text("ComboBox2")) * quantity *
           LeavesPerItem(LeavesRow::OutworkShippingWeight, leaves) * factor;
}

std::array<double, kColumns> courierWeights() {
    std::array<double, kColumns> weights{};
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        if (!isIncluded(s)) continue;
        for (int column = 0; column < kColumns; ++column) {
            // Quote slots add only to quote columns and the other slots only to the remaining
            // ones, so the two kinds are never summed together.
            if (isQuoteColumn(column) != jobs::isQuoteSlot(s)) continue;
            double& w = weights[static_cast<std::size_t>(column)];
            w = static_cast<double>(w + itemWeight(jobs::slotStore().slot(s), column));
        }
    }
    return weights;
}

// The amount matters only to the cost methods and the weight only to the weight methods. The
// table's price is for one way: 12.50 with a trip factor of 2 becomes 25.
std::string courierPrice(ShippingMethod method, int company, double amount, double weight) {
    std::string table;
    switch (method) {
        case ShippingMethod::None:
            return "0.00";
        case ShippingMethod::Destination:
            table = destinationBand1(itemAt(startup::settings().outworkCompanies().destination, company));
            break;
        case ShippingMethod::Cost:
            table = ccost(amount);
            break;
        case ShippingMethod::Weight:
            table = wweight(weight);
            break;
        case ShippingMethod::DestinationAndCost:
            table = destandcost(company, amount);
            break;
        case ShippingMethod::DestinationAndWeight:
            table = destandweight(company, weight);
            break;
    }
    return rtl::MoneyText(number(table) * TripFactor(company));
}

// `alsoLine` is a line that shows a company found nowhere in the list and is priced as this one.
void priceCourier(int company, int alsoLine) {
    // Must come first: the amounts below and the clearing of empty columns both read the printing
    // totals.
    refreshPrintingTotals("Edit8", "Edit_c14", false);
    const ShippingMethod method = shippingMethod();
    const std::array<double, kColumns> amounts = amountsByCost();
    std::array<double, kColumns> weights{};
    // The slots are weighed only when the method needs it; otherwise the weights stay 0 and
    // courierPrice does not use them.
    if (byWeight(method)) weights = courierWeights();
    Prices prices;
    for (int column : {kJobColumn, 0, 1, 2}) {
        const auto k = static_cast<std::size_t>(column);
        prices[k] = courierPrice(method, company, amounts[k], weights[k]);
    }
    clearEmptyColumns(prices);
    Shares shares = sharesOf(prices, lineTax());
    if (byDestination(method)) {
        const int row = destinationRow(itemAt(startup::settings().outworkCompanies().destination, company));
        // Row 0 is tested first, so rowIncludesTax is never asked about it. The prices stay; only
        // the shares drop to 0.
        if (row == 0 || !rowIncludesTax(row)) shares.fill(0);
    }
    const std::string name = itemAt(startup::settings().outworkCompanies().names, company);
    // Lines are matched by name, so entries sharing a name also share their lines, and the entry
    // priced last decides what they show.
    for (int line = 1; line <= kOutworkLines; ++line)
        if (outworkLine(line).company->Text() == name || line == alsoLine) writeLine(line, prices, shares);
}

}  // namespace

void priceOutworkLine(int line) {
    const std::string company = outworkLine(line).company->Text();
    // The empty list is caught here because the fallback below needs an entry at index 0.
    if (company == "N.A." || startup::settings().outworkCompanies().names.Count() == 0) {
        Prices none;
        none.fill("0.00");
        writeLine(line, none, Shares{});
    } else {
        const int found = lastCompanyNamed(company);
        const int index = found < 0 ? 0 : found;
        // An unknown name is priced as entry 0, whose name the line does not show, so the line is
        // passed along to be written too. Passing 0 adds no line, as lines start at 1.
        if (itemAt(startup::settings().outworkCompanies().deliveryKind, index) == "Ship by Courier")
            priceCourier(index, found < 0 ? line : 0);
        else
            priceFixedCost(line, index);
    }
    est_tally();
}

void oc1() { priceOutworkLine(1); }
void oc2() { priceOutworkLine(2); }
void oc3() { priceOutworkLine(3); }
void oc4() { priceOutworkLine(4); }
void oc5() { priceOutworkLine(5); }
void oc6() { priceOutworkLine(6); }
void oc7() { priceOutworkLine(7); }
void oc8() { priceOutworkLine(8); }

// Each line runs the sheet totals again, and a courier company shown on several lines is priced
// once for each of them.
void priceOutworkLines() {
    for (int line = 1; line <= 8; ++line) priceOutworkLine(line);
}

// Unlike priceOutworkLine, this does not call est_tally after writing the lines. The index must be
// one from the company list.
void est_tally_oc(int company) { priceCourier(company, 0); }

int TripFactor(int company) {
    return itemAt(startup::settings().outworkCompanies().trip, company) == "One Way" ? 1 : 2;
}

}  // namespace costing
