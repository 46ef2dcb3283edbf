#include "windows/guided/form48.h"

#include "costing/editor_totals.h"

void TForm48::costCellChange(forms::TObject* Sender) { costing::costCellChange(*this, Sender); }

void TForm48::wireCost() {}
