#include "windows/main/form1.h"

// The address book, the job list and the job file of the main window are not in place yet. Until
// they are, these do the least that start-up and shutdown rely on: nothing is ever saved (so a
// close that would need a save is refused and loses nothing).
void TForm1::addressbookread() {}

void TForm1::joblistread4() {}

bool TForm1::saveroutine() { return false; }

