#include "jobs/tax_captions.h"

#include "forms/std_controls.h"
#include "startup/settings_view.h"
#include "windows/job/form1b.h"

#include <string>

namespace jobs {

namespace {

// Design tops of the tax row and the total row; labels sit two units below their fields.
constexpr int kTaxRowTop = 304;
constexpr int kTotalRowTop = 328;
constexpr int kLabelDrop = 2;

}  // namespace

void tblres() {
    TForm1b& w = *Form1b;
    const bool noTax = startup::settings().taxSetting() == startup::TaxSetting::NotApplicable;
    if (noTax) {
        w.Label48->setCaption("Total");
    } else {
        const std::string s = startup::settings().taxShortName();
        w.Label47->setCaption("Tax (" + s + ")");
        w.Label54->setCaption("Total excl (" + s + ")");
        w.Label48->setCaption("Total incl (" + s + ")");
    }
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{
             w.Label54, w.Label47, w.Label115, w.Label116, w.Edit49, w.Edit51, w.Edit52, w.Edit48, w.Edit36, w.Edit37,
             w.Edit38, w.Edit46})
        c->setVisible(!noTax);
    const int top = noTax ? kTaxRowTop : kTotalRowTop;
    for (forms::TControl* c : {w.Edit39, w.Edit40, w.Edit41, w.Edit47}) c->setTop(top);
    for (forms::TControl* c : {w.Label48, w.Label117}) c->setTop(top + kLabelDrop);
}

}  // namespace jobs
