/*
 * Sets the tax labels and lays out the total rows from the tax setting in one pass: captions
 * first, then visibility, then the vertical place of the totals. Both outcomes are written each
 * time, so a call after a settings change undoes the earlier layout.
 */
#include "jobs/tax_captions.h"

#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "startup/settings_view.h"

#include <string>
#include <vector>

namespace jobs {

namespace {

// Design tops of the tax row and the total row; labels sit two units below their fields.
constexpr int kTaxRowTop = 304;
constexpr int kTotalRowTop = 328;
constexpr int kLabelDrop = 2;

}  // namespace

void tblres() {
    const SheetTaxCaptions quotes = SheetView::taxCaptions(false);
    const SheetTaxCaptions job = SheetView::taxCaptions(true);
    const bool noTax = startup::settings().taxSetting() == startup::TaxSetting::NotApplicable;
    if (noTax) {
        // The other two quote captions can keep their old text here, since they are hidden below.
        quotes.total->setCaption("Total");
    } else {
        const std::string s = startup::settings().taxShortName();
        quotes.tax->setCaption("Tax (" + s + ")");
        quotes.excludingTax->setCaption("Total excl (" + s + ")");
        quotes.total->setCaption("Total incl (" + s + ")");
    }
    std::vector<forms::TControl*> taxRows{quotes.excludingTax, quotes.tax, job.excludingTax, job.tax};
    for (int column = 0; column < kSheetColumns; ++column) {
        const SheetColumn c = SheetView::column(column);
        taxRows.push_back(c.excludingTax);
        taxRows.push_back(c.tax);
    }
    for (forms::TControl* c : taxRows) c->setVisible(!noTax);
    // Without tax the total fields go to 304 and their labels to 306; with tax they go to 328 and
    // 330.
    const int top = noTax ? kTaxRowTop : kTotalRowTop;
    for (int column = 0; column < kSheetColumns; ++column) SheetView::column(column).total->setTop(top);
    for (forms::TControl* c : {quotes.total, job.total}) c->setTop(top + kLabelDrop);
}

}  // namespace jobs
