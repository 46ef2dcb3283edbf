#include "windows/run/form2.h"

#include "costing/cost_page_inputs.h"

void TForm2::CostCellCheck(forms::TObject* Sender) { costing::CostCellCheck(*this, Sender); }

void TForm2::Combobox4Change(forms::TObject*) { costing::Combobox4Change(*this); }
