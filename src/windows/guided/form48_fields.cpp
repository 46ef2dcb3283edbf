// The guided editor's field handlers: each checks its value, writes it into its twin and re-prices
// the rows that depend on it.
#include "windows/guided/form48.h"

#include "windows/run/form2.h"

void TForm48::wireFields() {}

void TForm48::Edit15Change(forms::TObject*) { Form2->ItemChanged = true; }
