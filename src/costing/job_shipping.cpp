/*
 * Fills the shipping boxes of the job window's four columns and returns the courier's share of
 * each. jobShipping picks the pricing method, has jobSheetWeights add up the included items when
 * that method needs weights, and turns amount, weight or destination into a table price through
 * tablePrice. The outwork costs of a column are added to whatever shipping it gets. Slot texts are
 * read from the slot store, while delivery, destination and totals are read from the window.
 */
#include "costing/job_shipping.h"

#include "costing/delivery_rates.h"
#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "costing/size_text.h"
#include "costing/weights.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/sheet_view.h"
#include "rtl/numbers.h"

#include <array>
#include <cstdint>
#include <string>

namespace costing {

namespace {

using Wastages = std::array<std::array<long double, kColumns>, jobs::kSlotCount>;

// A text that is not a number throws rtl::EConvertError, which ends the whole calculation.
long double number(const std::string& text) { return rtl::StrToFloat(text); }

long double finishedAreaMm2(const jobs::ItemSlot& slot) {
    const std::string& size = slot.text("ComboBox48");
    // The first side is widened before multiplying, since 50000 x 50000 is 2,500,000,000 and would
    // overflow a 32-bit int.
    return static_cast<long double>(static_cast<std::int64_t>(getmmsizex(size)) * getmmsizey(size));
}

// The weight of one run of an item: `w` is the run's wastage without the shipping points.
long double runWeight(const jobs::ItemSlot& slot, bool wideFormat, long double quantity, long double w) {
    // Three points are added to the wastage for shipping: a w of 5 gives 1.08.
    const long double factor = 1 + (w + 3) / 100;
    const long double originals = number(slot.text("ComboBox64"));
    // Wide format work counts no leaves and takes its density from its own field and function. It
    // is tested first, so the description is not looked at.
    if (wideFormat)
        return finishedAreaMm2(slot) * 1e-9L * getdensity2(slot.text("ComboBox70")) * quantity * originals * factor;
    const std::string& description = slot.text("ComboBox1");
    if (isEnvelope(description)) return quantity * originals * getenvweight(slot.text("ComboBox28")) * factor;
    // ComboBox25 is parsed only when the binding is not "N.A.". For a book the figure is then
    // replaced, not multiplied: w 5, 40 pages and 1 original give 1.05 x 40 / 4 = 10.5, and the
    // factor 1.08 raises that to 11.34 per copy.
    long double leaves = originals;
    if (slot.text("ComboBox58") != "N.A.") leaves = originals * number(slot.text("ComboBox25"));
    // Books weigh their run's wastage twice: once in the leaves, once with the shipping points.
    if (isBookKind(description)) leaves = (1 + w / 100) * number(slot.text("Edit28")) * originals / 4;
    // A 210 x 297 size at density 80 comes to 62370 x 1e-9 x 80 = 0.0049896 for one leaf, before
    // the factor.
    return finishedAreaMm2(slot) * 1e-9L * getdensity(slot.text("ComboBox2")) * quantity * leaves * factor;
}

std::string slotName(int slotNumber) {
    return (jobs::isQuoteSlot(slotNumber) ? "Quote " : "Job ") + std::to_string(jobs::itemNumber(slotNumber));
}

// Reads all four wastage fields of all the slots, so each must hold a number even where the slot
// is not included or the column is not its own.
Wastages readWastages() {
    Wastages wastages{};
    for (int s = 1; s <= jobs::kSlotCount; ++s)
        for (int column = 0; column < kColumns; ++column)
            wastages[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(column)] =
                number(jobs::slotStore().slot(s).text(columnFields(column).wastage));
    return wastages;
}

// A comparison of texts, not of amounts: only the exact text "0.00" makes a column drop out.
bool counts(const JobColumn& column) { return column.printingTotal->Text() != "0.00"; }

long double outworkSum(const JobColumn& column) {
    long double sum = 0;
    for (const forms::TEdit* cost : column.outwork) sum += number(cost->Text());
    return sum;
}

// Job first, then quote runs 1 to 3.
constexpr std::array<int, kColumns> kPricingOrder = {kJobColumn, 0, 1, 2};

// Destination pricing ignores both amounts. The cost and weight methods each use just the amount
// they are named for.
std::string tablePrice(ShippingMethod method, long double discounted, long double weight) {
    switch (method) {
        case ShippingMethod::None:
            return "0.00";
        case ShippingMethod::Destination:
            return destinationBand1(jobs::SheetView::destination().Text());
        case ShippingMethod::DestinationAndCost:
            return destandcost(static_cast<double>(discounted));
        case ShippingMethod::DestinationAndWeight:
            return destandweight(static_cast<double>(weight));
        case ShippingMethod::Cost:
            return ccost(static_cast<double>(discounted));
        case ShippingMethod::Weight:
            return wweight(static_cast<double>(weight));
    }
    return "0.00";
}

}  // namespace

std::array<long double, kColumns> jobSheetWeights() {
    std::array<long double, kColumns> weights{};
    const Wastages wastages = readWastages();
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        if (!isIncluded(s)) continue;
        const jobs::ItemSlot& slot = jobs::slotStore().slot(s);
        const int press = pressChoice(slot.text("ComboBox41"));
        // A negative choice has no press type to ask for, so the item is skipped before PressType
        // is called. The user gets one message for each such item.
        if (press < 0) {
            forms::MessageDlg("Warning: the press \"" + slot.text("ComboBox41") + "\" of " + slotName(s) +
                                  " is no longer in the press list, so " + slotName(s) +
                                  " is left out of the shipping weight",
                              forms::TMsgDlgType::mtWarning, forms::mbOK);
            continue;
        }
        const bool wideFormat = isWideFormat(PressType(press));
        const bool quote = jobs::isQuoteSlot(s);
        for (int column = 0; column < kColumns; ++column) {
            // A quote slot adds to columns 0 to 2 and a job slot to column 3 alone.
            if (isQuoteColumn(column) != quote) continue;
            const long double quantity = number(slot.text(columnFields(column).quantity));
            const long double w = wastages[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(column)];
            weights[static_cast<std::size_t>(column)] += runWeight(slot, wideFormat, quantity, w);
        }
    }
    return weights;
}

JobShipping jobShipping(const std::array<long double, kColumns>& discounted) {
    const ShippingMethod method = shippingMethod();
    const bool courier = jobs::SheetView::delivery().Text() == "Ship by Courier";
    // Weights and table prices only matter to a courier delivery.
    std::array<long double, kColumns> weights{};
    // Skipping the weights otherwise also spares the user the press warnings when no price depends
    // on them.
    if (courier && byWeight(method)) weights = jobSheetWeights();

    JobShipping result;
    // Columns without a printing total, and all columns of a delivery that is not by courier, keep
    // this "0.00".
    result.toClient.fill("0.00");
    for (int column : kPricingOrder) {
        const JobColumn c = jobColumn(column);
        if (!counts(c)) {
            c.shipping->setText("0.00");
            continue;
        }
        const auto k = static_cast<std::size_t>(column);
        if (courier) {
            const std::string band = tablePrice(method, discounted[k], weights[k]);
            // The box shows table price plus outwork while toClient keeps the table price alone:
            // 12.00 with outwork of 3.50 shows 15.50 and returns 12.00.
            c.shipping->setText(rtl::MoneyText(number(band) + outworkSum(c)));
            result.toClient[k] = band;
        } else {
            // The delivery cost is charged in full to each column that counts, not divided among
            // them.
            c.shipping->setText(rtl::MoneyText(number(jobs::SheetView::deliveryCost().Text()) + outworkSum(c)));
        }
    }

    result.includeTax = "No";
    // One matching row that includes tax is enough, and later rows can't turn the answer back to
    // "No". The delivery kind plays no part here.
    for (int row = 1; row <= kDestinationRows; ++row)
        if (destinationName(row) == jobs::SheetView::destination().Text() && rowIncludesTax(row))
            result.includeTax = "Yes";
    return result;
}

}  // namespace costing
