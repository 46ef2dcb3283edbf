/*
 * Estimates one ink for the four runs of the open item, and holds two small rules for the dialog:
 * the test of the mixture's sum and the building of the method code. Zero divisors are caught
 * before a run is priced, and conversion errors are caught around the whole loop. Either way the
 * caller gets four texts or nothing, never a partly filled set.
 */
#include "costing/ink_dialog.h"

#include "costing/ink_method.h"
#include "costing/ink_price.h"
#include "costing/ink_usage.h"
#include "costing/tally_frame.h"
#include "forms/dialogs.h"
#include "rtl/numbers.h"

#include <cmath>
#include <exception>

namespace costing {

namespace {

void tell(const std::string& why) {
    forms::MessageDlg("Unable to estimate the Ink Cost: " + why + ". The estimated costs are unchanged.",
                      forms::TMsgDlgType::mtError, forms::mbOK);
}

}  // namespace

std::optional<std::array<std::string, 4>> inkDialogEstimates(const InkDialogInk& ink, const ItemTexts& item) {
    std::array<std::string, 4> texts;
    try {
        // Tested once ahead of the loop because the area is a setting shared by the runs. Catching
        // it here gives the dialog's own message and an empty result, where InkDivisor would
        // report it and carry on with 0.
        if (inkCoverageArea() == 0) {
            tell("the Coverage Area of Ink is 0");
            return std::nullopt;
        }
        InkDivisor divisor;
        const std::string coverage = std::to_string(ink.coverage);
        for (std::size_t i = 0; i < kInkRuns.size(); ++i) {
            const InkRunItem run = inkRunItem(item, kInkRuns[i]);
            // The no. out is read afresh for each run. Texts already worked out for earlier runs
            // are dropped on this return.
            if (rtl::StrToFloat(run.noOut) == 0) {
                tell("the No. out of Printed Sheet is 0");
                return std::nullopt;
            }
            texts[i] = ink.mixture ? e_tally_13b_c(run, ink.mixColours, ink.mixPercents, coverage, divisor)
                                   : e_tally_13b_b(run, ink.colour, coverage, divisor);
        }
    } catch (const std::exception& e) {
        tell(e.what());
        return std::nullopt;
    }
    return texts;
}

bool mixTotalIsHundred(const std::array<long double, 4>& percents) {
    long double sum = 0;
    for (long double p : percents) sum += p;
    // A sum of 99.9999996 scales to 99999999.6, rounds to 100000000 and passes; 99.999999 scales
    // to 99999999 and fails.
    return std::round(sum * 1e6L) == 100e6L;
}

std::string inkMethodCodeText(int method, int mixing) {
    // Method 3 with mixing 2 gives "23", which inkMethod reads back as Mixture. Any mixing other
    // than 1 or 2 adds nothing.
    return std::to_string(method + (mixing == 1 ? 10 : mixing == 2 ? 20 : 0));
}

}  // namespace costing
