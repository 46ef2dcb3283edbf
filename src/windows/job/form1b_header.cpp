// The job window's header inputs; their bodies are in jobs/header_inputs.cpp.
#include "windows/job/form1b.h"

#include "costing/job_totals.h"
#include "jobs/header_inputs.h"
#include "windows/job/form1c.h"
#include "windows/main/form1.h"

std::string TForm1b::altval(const std::string& text) { return jobs::altval(text); }

void TForm1b::Edit11Change(forms::TObject*) { jobs::form1b::Edit11Change(); }

void TForm1b::Edit14Change(forms::TObject*) { jobs::form1b::Edit14Change(); }

// The sheet counts as changed from here on, whether or not a date is picked.
void TForm1b::Button27Click(forms::TObject*) {
    Form1->JobSheetModified = true;
    Hide();
    Form1c->ShowModal();
}

void TForm1b::ComboBox2Change(forms::TObject*) { jobs::form1b::ComboBox2Change(); }

void TForm1b::ComboBox2Exit(forms::TObject*) { costing::est_tally(); }

void TForm1b::Edit60Exit(forms::TObject*) { jobs::form1b::Edit60Exit(); }

void TForm1b::ComboBox11Change(forms::TObject*) { jobs::form1b::ComboBox11Change(); }

void TForm1b::ComboBox11Exit(forms::TObject*) { costing::est_tally(); }

void TForm1b::ComboBox18Change(forms::TObject*) { jobs::timeToPrint(); }

void TForm1b::Edit10Change(forms::TObject*) { jobs::timeToPrint(); }
