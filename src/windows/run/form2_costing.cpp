#include "windows/run/form2.h"

#include "costing/editor_totals.h"
#include "costing/item_view.h"
#include "costing/tallies.h"
#include "jobs/editor_layout.h"

void TForm2::costCellChange(forms::TObject* Sender) { costing::costCellChange(costing::RunDetailsView(), Sender); }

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
