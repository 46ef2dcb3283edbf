#include "jobs/totals_inputs.h"

#include "costing/job_totals.h"
#include "forms/com_controls.h"
#include "forms/component.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/apply_settings.h"
#include "windows/job/form1b.h"

#include <string>

namespace jobs {
namespace {

// A number that also converts: the strict syntax, and a value that does not overflow.
bool readsAsNumber(const std::string& text) {
    long double value = 0;
    return rtl::IsStrictNumber(text) && rtl::TryStrToFloat(text, value);
}

void focusIfPossible(forms::TEdit& field) {
    if (field.CanFocus()) field.SetFocus();
}

// The field's digits and points, then its value as money text. A filtered text that is no number
// stays in the field, which takes the focus back, and the message shows; the result says whether
// the value was taken.
bool filterToMoney(forms::TEdit& field, const char* message) {
    field.setText(TForm1b::altval(field.Text()));
    if (!readsAsNumber(field.Text())) {
        focusIfPossible(field);
        forms::MessageDlg(message, forms::TMsgDlgType::mtError, forms::mbOK);
        return false;
    }
    field.setText(rtl::MoneyText(rtl::StrToFloat(field.Text())));
    return true;
}

// Moving the focus runs the exit handler of the field it leaves, which may refuse that field with
// its own box; whatever happens there, the check's callers still go on.
void focusRefused(forms::TEdit& field) {
    forms::atBoundary([&field] { focusIfPossible(field); });
}

}  // namespace

const std::array<TotalsInput, 8>& totalsInputs() {
    static const std::array<TotalsInput, 8> inputs = {{
        {&TForm1b::Edit30, "Invalid Input for Adjustments for Quote Run 1", true},
        {&TForm1b::Edit31, "Invalid Input for Adjustments for Quote Run 2"},
        {&TForm1b::Edit32, "Invalid Input for Adjustments for Quote Run 3"},
        {&TForm1b::Edit33, "Invalid Input for Discount for Quote Run 1"},
        {&TForm1b::Edit34, "Invalid Input for Discount for Quote Run 2"},
        {&TForm1b::Edit35, "Invalid Input for Discount for Quote Run 3"},
        {&TForm1b::Edit44, "Invalid Input for Adjustments for Job"},
        {&TForm1b::Edit45, "Invalid Input for Discount for Job"},
    }};
    return inputs;
}

bool totalsInputsReadable() {
    const TForm1b& w = *Form1b;
    long double value = 0;
    for (const TotalsInput& input : totalsInputs())
        if (!rtl::TryStrToFloat((w.*input.field)->Text(), value)) return false;
    return rtl::TryStrToFloat(w.Edit22->Text(), value);
}

namespace form1b {

void leaveTotalsInput(forms::TEdit& field) {
    const TForm1b& w = *Form1b;
    for (const TotalsInput& input : totalsInputs()) {
        if (w.*input.field != &field) continue;
        if (filterToMoney(field, input.message) && totalsInputsReadable()) costing::est_tally();
        return;
    }
}

void Edit22Exit() {
    if (!filterToMoney(*Form1b->Edit22, "Invalid Input for Tax Rate")) return;
    startup::writeTaxNotes(Form1b->Edit22->Text());
    if (totalsInputsReadable()) costing::est_tally();
}

void Button10Click() {
    TForm1b& w = *Form1b;
    if (!readsAsNumber(w.Edit22->Text())) {
        w.PageControl1->setActivePage(w.TabSheet2);
        focusIfPossible(*w.Edit22);
        forms::MessageDlg("Invalid Input for Tax Rate", forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    startup::writeTaxNotes(w.Edit22->Text());
    costing::est_tally();
}

void updtot() {
    TForm1b& w = *Form1b;
    for (const TotalsInput& input : totalsInputs()) {
        forms::TEdit& field = *(w.*input.field);
        if (readsAsNumber(field.Text())) continue;
        if (!input.quietAtSave) forms::MessageDlg(input.message, forms::TMsgDlgType::mtError, forms::mbOK);
        w.PageControl1->setActivePage(w.TabSheet3);
        focusRefused(field);
        if (input.quietAtSave) field.setText("0.00");
        return;
    }
    for (const TotalsInput& input : totalsInputs()) {
        forms::TEdit& field = *(w.*input.field);
        field.setText(rtl::MoneyText(rtl::StrToFloat(field.Text())));
    }
    costing::est_tally();
}

}  // namespace form1b
}  // namespace jobs
