/*
 * The Run Details window hands these events, with its costing view, to the costing code.
 */
#include "windows/run/form2.h"

#include "costing/cost_page_inputs.h"
#include "costing/item_view.h"

void TForm2::CostCellCheck(forms::TObject* Sender) { costing::CostCellCheck(costing::RunDetailsView(), Sender); }

void TForm2::Combobox4Change(forms::TObject*) { costing::Combobox4Change(costing::RunDetailsView()); }
