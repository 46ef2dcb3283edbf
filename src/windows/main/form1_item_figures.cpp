#include "windows/main/form1.h"

#include "costing/job_totals.h"

void TForm1::cost_tally() { costing::cost_tally(); }

void TForm1::presets48() {}
