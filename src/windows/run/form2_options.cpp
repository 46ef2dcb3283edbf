// The Run page's option groups: digital printers or mechanical presses.
#include "windows/run/form2.h"

void TForm2::digenab() {}
