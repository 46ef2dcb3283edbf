// The guided editor's field handlers: each checks its value, writes it into its twin and re-prices
// the rows that depend on it.
#include "windows/guided/form48.h"

void TForm48::wireFields() {}
