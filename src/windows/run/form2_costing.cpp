#include "windows/run/form2.h"

#include "costing/editor_totals.h"
#include "costing/tallies.h"
#include "jobs/editor_layout.h"

void TForm2::estr() { costing::estr(); }

void TForm2::estr1() { costing::estr1(); }

void TForm2::estr2() { costing::estr2(); }

void TForm2::estr3() { costing::estr3(); }

void TForm2::estr4() { costing::estr4(); }

void TForm2::costCellChange(forms::TObject* Sender) { costing::costCellChange(*this, Sender); }

// Automatic costing locks the column's computed cells and writes the tallies' costs over them;
// manual costing opens them with the values they hold.
void TForm2::RadioButton1Click(forms::TObject*) {
    jobs::edoff(false);
    costing::est_tallytot2();
}

void TForm2::RadioButton2Click(forms::TObject*) { jobs::edoff(true); }

void TForm2::RadioButton7Click(forms::TObject*) {
    jobs::edoff2(false);
    costing::est_tallytot2();
}

void TForm2::RadioButton8Click(forms::TObject*) { jobs::edoff2(true); }
