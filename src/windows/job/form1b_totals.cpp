// The job window's totals inputs and the buttons of its totals; their bodies are in
// jobs/totals_inputs.cpp.
#include "windows/job/form1b.h"

#include "costing/job_totals.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/totals_inputs.h"
#include "windows/main/form1.h"

void TForm1b::Edit30Exit(forms::TObject* Sender) {
    if (auto* field = dynamic_cast<forms::TEdit*>(Sender)) jobs::form1b::leaveTotalsInput(*field);
}

void TForm1b::Edit22Exit(forms::TObject*) { jobs::form1b::Edit22Exit(); }

void TForm1b::Button10Click(forms::TObject*) { jobs::form1b::Button10Click(); }

void TForm1b::Button9Click(forms::TObject*) { costing::est_tally(); }

void TForm1b::Label68Click(forms::TObject*) { PageControl1->setActivePage(TabSheet4); }

// Routines that rewrite many boxes (loading a job file) clear RetallyEnabled meanwhile.
void TForm1b::CheckBox6Click(forms::TObject*) {
    if (Form1->RetallyEnabled) costing::est_tally();
}

void TForm1b::updtot() { jobs::form1b::updtot(); }
