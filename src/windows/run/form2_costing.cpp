#include "windows/run/form2.h"

#include "costing/editor_totals.h"

void TForm2::estr() { costing::estr(); }

void TForm2::estr1() { costing::estr1(); }

void TForm2::estr2() { costing::estr2(); }

void TForm2::estr3() { costing::estr3(); }

void TForm2::estr4() { costing::estr4(); }

void TForm2::costCellChange(forms::TObject* Sender) { costing::costCellChange(*this, Sender); }

void TForm2::RadioButton1Click(forms::TObject*) {}

void TForm2::RadioButton2Click(forms::TObject*) {}

void TForm2::RadioButton7Click(forms::TObject*) {}

void TForm2::RadioButton8Click(forms::TObject*) {}
