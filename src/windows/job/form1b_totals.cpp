// The job window's totals inputs and the buttons of its totals.
#include "windows/job/form1b.h"

#include "costing/job_totals.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/header_inputs.h"
#include "jobs/totals_inputs.h"
#include "rtl/numbers.h"
#include "startup/apply_settings.h"
#include "windows/main/form1.h"

namespace {

void focusIfPossible(forms::TEdit& field) {
    if (field.CanFocus()) field.SetFocus();
}

void writeMoney(forms::TEdit& field) { field.setText(rtl::MoneyText(rtl::StrToFloat(field.Text()))); }

}  // namespace

// The page holding the field comes to the front before the focus goes back into it.
bool TForm1b::numberTaken(forms::TEdit& field, const std::string& name) {
    const std::string refusal = jobs::numberRefusal(name, field.Text());
    if (refusal.empty()) return true;
    for (forms::TControl* c = field.Parent(); c; c = c->Parent())
        if (auto* page = dynamic_cast<forms::TTabSheet*>(c)) PageControl1->setActivePage(page);
    focusIfPossible(field);
    forms::MessageDlg(refusal, forms::TMsgDlgType::mtError, forms::mbOK);
    return false;
}

// Leaving an adjustment or discount: a number typed with only digits and points is written back as
// money text, then the sheet totals (while every other input reads as a number too). Any other text
// is refused (numberTaken), left as typed for the check before a save, with every total as it was.
void TForm1b::Edit30Exit(forms::TObject* Sender) {
    for (const jobs::TotalsInput& input : jobs::totalsInputs()) {
        forms::TEdit& field = input.edit();
        if (&field != Sender) continue;
        if (!numberTaken(field, input.name)) return;
        writeMoney(field);
        if (jobs::totalsInputsReadable()) costing::est_tally();
        return;
    }
}

// Leaving the tax rate: the same, with the tax notes at the new rate before the totals.
void TForm1b::Edit22Exit(forms::TObject*) {
    if (!numberTaken(*Edit22, "Tax Rate")) return;
    writeMoney(*Edit22);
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
