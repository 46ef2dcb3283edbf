/*
 * Holds the table of adjustment and discount fields and the checks that run over it. The table
 * drives both the readability test and updtot, which first looks for a bad field and only then
 * rewrites the texts and totals the sheet. Table order therefore decides which bad field is
 * reported first.
 */
#include "jobs/totals_inputs.h"

#include "costing/job_totals.h"
#include "forms/com_controls.h"
#include "forms/component.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"

#include <string>

namespace jobs {
namespace {

// SetFocus on a control that cannot take the focus raises an error, hence the question first.
void focusIfPossible(forms::TEdit& field) {
    if (field.CanFocus()) field.SetFocus();
}

// Moving the focus runs the exit handler of the field it leaves, which may refuse that field with
// its own box; whatever happens there, the check's callers still go on.
void focusRefused(forms::TEdit& field) {
    forms::atBoundary([&field] { focusIfPossible(field); });
}

}  // namespace

const std::array<TotalsInput, 8>& totalsInputs() {
    // Only the first row sets quietAtSave; the others take the default false.
    static const std::array<TotalsInput, 8> inputs = {{
        {0, &SheetColumn::adjustments, "Adjustments for Quote Run 1", true},
        {1, &SheetColumn::adjustments, "Adjustments for Quote Run 2"},
        {2, &SheetColumn::adjustments, "Adjustments for Quote Run 3"},
        {0, &SheetColumn::discount, "Discount for Quote Run 1"},
        {1, &SheetColumn::discount, "Discount for Quote Run 2"},
        {2, &SheetColumn::discount, "Discount for Quote Run 3"},
        {kSheetJobColumn, &SheetColumn::adjustments, "Adjustments for Job"},
        {kSheetJobColumn, &SheetColumn::discount, "Discount for Job"},
    }};
    return inputs;
}

// Both tests are needed: the first judges the syntax, the second refuses a well-formed number too
// large to hold.
bool readsAsNumber(const std::string& text) {
    long double value = 0;
    return rtl::IsStrictNumber(text) && rtl::TryStrToFloat(text, value);
}

bool totalsInputsReadable() {
    long double value = 0;
    for (const TotalsInput& input : totalsInputs())
        if (!rtl::TryStrToFloat(input.edit().Text(), value)) return false;
    return rtl::TryStrToFloat(SheetView::taxRate().Text(), value);
}

void updtot() {
    // This pass finishes before any field is reformatted, so a bad last field leaves the earlier
    // texts as typed.
    for (const TotalsInput& input : totalsInputs()) {
        forms::TEdit& field = input.edit();
        if (readsAsNumber(field.Text())) continue;
        if (!input.quietAtSave) forms::MessageDlg(input.message(), forms::TMsgDlgType::mtError, forms::mbOK);
        // The page comes to the front before the focus moves, because a field on a hidden page
        // cannot take it.
        SheetView::showPage(SheetView::costingPage());
        focusRefused(field);
        if (input.quietAtSave) field.setText("0.00");
        return;
    }
    for (const TotalsInput& input : totalsInputs()) {
        forms::TEdit& field = input.edit();
        // StrToFloat meets texts that the first pass has accepted.
        field.setText(rtl::MoneyText(rtl::StrToFloat(field.Text())));
    }
    // The tally comes last so that it works from the rewritten texts.
    costing::est_tally();
}

}  // namespace jobs
