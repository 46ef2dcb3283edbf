#include "windows/main/form1.h"

// The address book and the job list of the main window are not in place yet. Until they are, these
// do the least that start-up and saving rely on.
void TForm1::addressbookread() {}

void TForm1::joblistread4() {}

