#include "startup/settings_load.h"
#include "windows/main/form1.h"

// The address book, the job list, the job file and the new-sheet set-up of the main window are
// not in place yet. Until they are, these do the least that start-up and shutdown rely on: a new
// sheet reads the settings and costs afresh, and nothing is ever saved (so a close that would
// need a save is refused and loses nothing).
void TForm1::addressbookread() {}

void TForm1::joblistread4() {}

void TForm1::newjob() { startup::settingsread(); }

void TForm1::datedropdown() {}

bool TForm1::saveroutine() { return false; }

