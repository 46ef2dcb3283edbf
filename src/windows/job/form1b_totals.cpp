// The job window's totals inputs and the buttons of its totals.
#include "windows/job/form1b.h"

#include "costing/job_totals.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/totals_inputs.h"
#include "rtl/numbers.h"
#include "startup/apply_settings.h"
#include "windows/main/form1.h"

namespace {

void focusIfPossible(forms::TEdit& field) {
    if (field.CanFocus()) field.SetFocus();
}

// The field's digits and points, then its value as money text. A filtered text that is no number
// stays in the field, which takes the focus back, and the message shows; the result says whether
// the value was taken.
bool filterToMoney(forms::TEdit& field, const char* message) {
    field.setText(TForm1b::altval(field.Text()));
    if (!jobs::readsAsNumber(field.Text())) {
        focusIfPossible(field);
        forms::MessageDlg(message, forms::TMsgDlgType::mtError, forms::mbOK);
        return false;
    }
    field.setText(rtl::MoneyText(rtl::StrToFloat(field.Text())));
    return true;
}

}  // namespace

// Leaving an adjustment or discount: its digits and points, read as a number and written back as
// money text, then the sheet totals (while every other input reads as a number too). A text that
// is then no number is refused with the field's message and the focus back, the filtered text
// left in the field for the check before a save, and every total as it was.
void TForm1b::Edit30Exit(forms::TObject* Sender) {
    for (const jobs::TotalsInput& input : jobs::totalsInputs()) {
        forms::TEdit& field = input.edit();
        if (&field != Sender) continue;
        if (filterToMoney(field, input.message) && jobs::totalsInputsReadable()) costing::est_tally();
        return;
    }
}

// Leaving the tax rate: the same, with the tax notes at the new rate before the totals; a refusal
// is "Invalid Input for Tax Rate".
void TForm1b::Edit22Exit(forms::TObject*) {
    if (!filterToMoney(*Edit22, "Invalid Input for Tax Rate")) return;
    startup::writeTaxNotes(Edit22->Text());
    if (jobs::totalsInputsReadable()) costing::est_tally();
}

// "Update Prices": a rate that is no number is refused ("Invalid Input for Tax Rate", "More
// Details" in front, the focus back) with the notes as they were; otherwise the notes at the rate
// as it stands, unformatted, and the totals.
void TForm1b::Button10Click(forms::TObject*) {
    if (!jobs::readsAsNumber(Edit22->Text())) {
        PageControl1->setActivePage(TabSheet2);
        focusIfPossible(*Edit22);
        forms::MessageDlg("Invalid Input for Tax Rate", forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    startup::writeTaxNotes(Edit22->Text());
    costing::est_tally();
}

void TForm1b::Button9Click(forms::TObject*) { costing::est_tally(); }

void TForm1b::Label68Click(forms::TObject*) { PageControl1->setActivePage(TabSheet4); }

// Routines that rewrite many boxes (loading a job file) clear RetallyEnabled meanwhile.
void TForm1b::CheckBox6Click(forms::TObject*) {
    if (Form1->RetallyEnabled) costing::est_tally();
}

void TForm1b::updtot() { jobs::updtot(); }
