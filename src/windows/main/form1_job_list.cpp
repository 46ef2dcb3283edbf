// The main window's job list: its grid, column-header sorts, button bar and popup, and the refresh timer.
#include "windows/main/form1.h"

// The job list of the main window is not in place yet. Until it is, this does the least that
// start-up and saving rely on.
void TForm1::joblistread4() {}
