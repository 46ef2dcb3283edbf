/*
 * Adds up the stored prices of the included item slots per column and carries the sum through
 * adjustments, discount, shipping and tax into the job window's total rows. The steps hand their
 * results on mostly through the window's own text boxes: a later step reads back the rounded text
 * an earlier one wrote, so est_tally's order matters. The discounted amounts travel beside them as
 * unrounded numbers. For the tax, a column's figures become a pair of money texts, with and
 * without tax, and the tax row is the difference of that pair.
 */
#include "costing/job_totals.h"

#include "costing/delivery_rates.h"
#include "costing/editor_totals.h"
#include "costing/job_columns.h"
#include "costing/job_shipping.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/sheet_view.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "startup/run_flags_view.h"
#include "startup/settings_view.h"

#include <array>
#include <string>

namespace costing {

namespace {

long double number(const std::string& text) { return rtl::StrToFloat(text); }

// What the tax split reads of one column.
struct ColumnFigures {
    // May carry fractions of a cent, as discountedAmounts does not round it.
    long double discounted = 0;  // D, the printing after adjustments and discount
    long double shipping = 0;    // S, the Total Shipping with the outwork lines
    // Stays 0 when the Printing Total is "0.00", because S then holds no outwork lines to take
    // out.
    long double outwork = 0;     // L, the outwork lines' costs
    long double shares = 0;      // X, the outwork lines' tax shares
};

// Both amounts are already money texts, so what is shown and what the tax is computed from are the
// same rounded figures.
struct Split {
    std::string total;
    std::string excludingTax;
};

// How the courier shipping of a destination method was taxed: Taxed unless the destination's
// Include Tax choice left the shipping out.
enum class ShippingTax { Taxed, UntaxedWithPrintingTax, Untaxed };

// Works on every slot, included or not, and matches the exact text "0" only: an empty quantity or
// "0.0" leaves the price alone. It has to run before the totals, which read the quote columns'
// prices from these same fields.
void zeroPricesOfZeroQuantities() {
    for (int column = 0; column < kColumns; ++column)
        for (int s = 1; s <= jobs::kSlotCount; ++s) {
            jobs::ItemSlot& slot = jobs::slotStore().slot(s);
            if (slot.text(columnFields(column).quantity) == "0") slot.setText(columnFields(column).price, "0.00");
        }
}

// Adds the whole numbers in ComboBox35 over the included slots of one kind, quote or job. With no
// slot included the result is "0".
std::string newPlates(bool quote) {
    int plates = 0;
    for (int item = 1; item <= jobs::kItemsPerKind; ++item) {
        const int s = jobs::SlotNumber(quote, item);
        if (isIncluded(s)) plates += rtl::StrToInt(jobs::slotStore().slot(s).text("ComboBox35"));
    }
    return rtl::IntToStr(plates);
}

// `priceField` feeds the sum and `itemField` the per-item cells; they may differ for the job run.
// A column without included slots gets a total of zero.
void runTotal(int column, const char* priceField, const char* itemField) {
    const JobColumn c = jobColumn(column);
    // The column's total is kept in a double variable: each item's price is added in extended
    // precision and the sum rounded back to double at every step, so the cents come out as the
    // system's own total does, also where six prices add up to a figure a long double would keep apart.
    double sum = 0;
    for (int item = 1; item <= jobs::kItemsPerKind; ++item) {
        const int s = firstSlotOf(column) + item - 1;
        if (isIncluded(s)) sum = static_cast<double>(sum + number(jobs::slotStore().slot(s).text(priceField)));
    }
    c.printingTotal->setText(rtl::MoneyText(static_cast<long double>(sum)));
    // The cells take the slot's text as it stands, without reformatting. This second loop starts
    // after the total is written, so a price that does not convert stops the run before any cell
    // of the column changes.
    for (int item = 1; item <= jobs::kItemsPerKind; ++item) {
        const int s = firstSlotOf(column) + item - 1;
        if (isIncluded(s))
            c.items[static_cast<std::size_t>(item - 1)]->setText(jobs::slotStore().slot(s).text(itemField));
    }
}

// Reads the shipping back from the window, so jobShipping must already have written it for this
// run.
ColumnFigures figuresOf(int column, long double discounted) {
    const JobColumn c = jobColumn(column);
    ColumnFigures f;
    f.discounted = discounted;
    f.shipping = number(c.shipping->Text());
    if (c.printingTotal->Text() != "0.00") {
        long double lines = 0;
        for (const forms::TEdit* cost : c.outwork) lines += number(cost->Text());
        // The sum of the lines is rounded to money, not the single lines: 1.004 and 2.004 give
        // 3.008 and so 3.01.
        f.outwork = number(rtl::MoneyText(lines));
    }
    // The tax shares come from the run flags, one row per outwork line, indexed by column.
    for (const auto& line : startup::runFlags().OutworkTaxShares) f.shares += line[static_cast<std::size_t>(column)];
    return f;
}

// The outwork lines sit inside S; they are taken out of the amount the job's tax rate applies to
// and added back once, net or gross of their own shares.
Split includingTax(const ColumnFigures& c, long double factor, ShippingTax shippingTax) {
    const long double S = c.shipping, D = c.discounted, L = c.outwork, X = c.shares;
    switch (shippingTax) {
        case ShippingTax::Taxed:
            // The outwork lines leave the taxed amount as L and return as L - X, since costs
            // including tax already hold their own share.
            return {rtl::MoneyText(S + D), rtl::MoneyText(withoutTax(S - L + D, factor) + (L - X))};
        case ShippingTax::UntaxedWithPrintingTax:
            return {rtl::MoneyText(S + D), rtl::MoneyText((S - L) + withoutTax(D, factor) + (L - X))};
        case ShippingTax::Untaxed: {
            // The printing's tax is taken out of the total as well, so both texts are equal and
            // the tax row comes to 0.00.
            const std::string total = rtl::MoneyText(S + withoutTax(D, factor));
            return {total, total};
        }
    }
    return {};
}

// With S 30, of which L is 10, D 100, X 1 and a factor of 1.1, Taxed gives (30 - 10 + 100) * 1.1 +
// 11 = 143.00 against 130.00. UntaxedWithPrintingTax gives 20 + 110 + 11 = 141.00 against 130.00,
// and Untaxed 130.00 for both.
Split excludingTax(const ColumnFigures& c, long double factor, ShippingTax shippingTax) {
    const long double S = c.shipping, D = c.discounted, L = c.outwork, X = c.shares;
    switch (shippingTax) {
        case ShippingTax::Taxed:
            return {rtl::MoneyText((S - L + D) * factor + (L + X)), rtl::MoneyText(S + D)};
        case ShippingTax::UntaxedWithPrintingTax:
            return {rtl::MoneyText((S - L) + D * factor + (L + X)), rtl::MoneyText(S + D)};
        case ShippingTax::Untaxed: {
            const std::string total = rtl::MoneyText(S + D);
            return {total, total};
        }
    }
    return {};
}

// A column that ships nothing is its discounted printing alone.
Split withoutShipping(TaxMode mode, long double D, long double factor, const Split& split) {
    switch (mode) {
        case TaxMode::Including: {
            const std::string total = rtl::MoneyText(D);
            // The tax is taken out of the rounded total, not of D, so the two rows agree to the
            // cent with what is shown.
            return {total, rtl::MoneyText(withoutTax(number(total), factor))};
        }
        case TaxMode::Excluding:
            return {rtl::MoneyText(D * factor), rtl::MoneyText(D)};
        case TaxMode::NotApplicable:
            // With S at zero the split's own amount is already D, so it can be kept.
            return {rtl::MoneyText(D), split.excludingTax};
        case TaxMode::Unset:
            break;
    }
    return split;
}

// Under Unset the three rows keep their former texts.
void writeSplit(const JobColumn& c, TaxMode mode, const Split& split) {
    if (mode == TaxMode::Unset) return;
    c.total->setText(split.total);
    c.excludingTax->setText(split.excludingTax);
    // Subtracting the two rounded texts, instead of rounding a separately computed tax, keeps the
    // rows adding up: 143.00 less 130.00 shows 13.00.
    c.tax->setText(mode == TaxMode::NotApplicable ? std::string("0.00")
                                                  : rtl::MoneyText(number(split.total) - number(split.excludingTax)));
}

Split splitOf(TaxMode mode, const ColumnFigures& c, long double factor, ShippingTax shippingTax) {
    switch (mode) {
        case TaxMode::Including:
            return includingTax(c, factor, shippingTax);
        case TaxMode::Excluding:
            return excludingTax(c, factor, shippingTax);
        case TaxMode::NotApplicable: {
            const std::string total = rtl::MoneyText(c.shipping + c.discounted);
            return {total, total};
        }
        // The empty texts returned for Unset never reach the window, because writeSplit drops
        // them.
        case TaxMode::Unset:
            break;
    }
    return {};
}

// The destination's Include Tax choice counts only for a courier delivery priced by a
// destination method under a tax mode; "" otherwise.
std::string countedIncludeTax(TaxMode mode, const JobShipping& shipping) {
    const bool courier = jobs::SheetView::delivery().Text() == "Ship by Courier";
    const bool taxed = mode == TaxMode::Including || mode == TaxMode::Excluding;
    return courier && taxed && byDestination(shippingMethod()) ? shipping.includeTax : std::string();
}

// An empty choice, meaning that the destination does not count, is taxed just like "Yes".
ShippingTax shippingTaxOf(const std::string& includeTax, bool printingTaxOverseas) {
    if (includeTax != "No") return ShippingTax::Taxed;
    return printingTaxOverseas ? ShippingTax::UntaxedWithPrintingTax : ShippingTax::Untaxed;
}

// The notes speak of the shipping only when it was left untaxed.
void writeNotes(const std::string& includeTax, bool printingTaxOverseas) {
    // Both notes are cleared before the early return, so that a note from a previous run cannot
    // outlive the choice that caused it.
    jobs::SheetView::printingTaxNote().setCaption("");
    jobs::SheetView::shippingTaxNote().setCaption("");
    if (jobs::SheetView::destination().Text() == "Please Select..." || includeTax != "No") return;
    const std::string& shortName = startup::settings().taxShortName();
    jobs::SheetView::shippingTaxNote().setCaption(shortName + " is not applicable for the shipping");
    jobs::SheetView::printingTaxNote().setCaption(shortName + (printingTaxOverseas
                                                                   ? " has been included for the printing job"
                                                                   : " has not been included for the printing job"));
}

// Needs the Printing Totals written first. A total of 200.00 with adjustments of 20 and a discount
// of 10 gives (100 - 10) * 220 * .01 = 198.
std::array<long double, kColumns> discountedAmounts() {
    std::array<long double, kColumns> amounts{};
    for (int column = 0; column < kColumns; ++column) {
        const JobColumn c = jobColumn(column);
        const long double a = number(c.printingTotal->Text()) + number(c.adjustments->Text());
        amounts[static_cast<std::size_t>(column)] = (100 - number(c.discount->Text())) * a * .01L;
    }
    return amounts;
}

void taxAndTotals(const std::array<long double, kColumns>& discounted, JobShipping& shipping) {
    const TaxMode mode = taxMode();
    const bool courier = jobs::SheetView::delivery().Text() == "Ship by Courier";
    // In these modes the client's shipping cost becomes the column's Total Shipping, outwork lines
    // included. Courier deliveries excluding tax, and the two modes without a tax rate, keep the
    // price jobShipping returned.
    if (mode == TaxMode::Including || (mode == TaxMode::Excluding && !courier))
        for (int column = 0; column < kColumns; ++column)
            shipping.toClient[static_cast<std::size_t>(column)] = jobColumn(column).shipping->Text();
    const bool printingTaxOverseas = startup::settings().taxOnOverseasPrinting();
    // A factor of 1 leaves amounts unchanged; the job's own factor is fetched only under the two
    // modes that apply tax.
    long double factor = 1;
    if (mode == TaxMode::Including || mode == TaxMode::Excluding) {
        factor = jobTaxFactor();
        if (mode == TaxMode::Including) warnZeroTaxFactor(factor);
    }
    const std::string includeTax = countedIncludeTax(mode, shipping);
    const ShippingTax shippingTax = shippingTaxOf(includeTax, printingTaxOverseas);
    for (int column = 0; column < kColumns; ++column) {
        const JobColumn c = jobColumn(column);
        const ColumnFigures figures = figuresOf(column, discounted[static_cast<std::size_t>(column)]);
        Split split = splitOf(mode, figures, factor, shippingTax);
        // Tests the displayed text, so a shipping amount that rounds to "0.00" counts as nothing
        // shipped.
        if (c.shipping->Text() == "0.00") split = withoutShipping(mode, figures.discounted, factor, split);
        writeSplit(c, mode, split);
    }
    writeNotes(includeTax, printingTaxOverseas);
}

// Runs last: it copies the total from the window, and taxAndTotals may have replaced the client
// shipping costs. Under Unset the copied total is the one already standing there.
void copyTotals(const JobShipping& shipping) {
    for (int column = 0; column < kColumns; ++column) {
        const JobColumn c = jobColumn(column);
        c.price->setText(c.total->Text());
        c.toClient->setText(shipping.toClient[static_cast<std::size_t>(column)]);
        c.shippingCopy->setText(c.shipping->Text());
    }
}

}  // namespace

// The quote columns, those below kJobColumn, use their price field for both sum and cells; the
// caller chooses fields for the job column alone. Without `jobPlates` the job plate count keeps
// its former text.
void refreshPrintingTotals(const char* jobPriceField, const char* jobItemField, bool jobPlates) {
    jobs::SheetView::quotePlates().setText(newPlates(true));
    for (int column = 0; column < kJobColumn; ++column)
        runTotal(column, columnFields(column).price, columnFields(column).price);
    if (jobPlates) jobs::SheetView::jobPlates().setText(newPlates(false));
    runTotal(kJobColumn, jobPriceField, jobItemField);
}

void cost_tally() { refreshPrintingTotals("Edit_c14", "Edit_c14", true); }

void est_tally() {
    estr();
    zeroPricesOfZeroQuantities();
    // The job column is summed from Edit8 here, whereas cost_tally sums it from Edit_c14.
    refreshPrintingTotals("Edit8", "Edit8", true);
    const std::array<long double, kColumns> discounted = discountedAmounts();
    // Must stand between the two: it prices from the discounted amounts, and the tax split then
    // reads the Total Shipping it writes.
    JobShipping shipping = jobShipping(discounted);
    taxAndTotals(discounted, shipping);
    copyTotals(shipping);
}

}  // namespace costing
