// The main window's job list: its reads into the grid and the index, and the refresh timer.
#include "windows/main/form1.h"

#include "jobs/job_list_index.h"

void TForm1::joblistread4() { jobs::joblistread4(); }

void TForm1::joblistread3() { jobs::joblistread3(); }

void TForm1::Timer1Timer(forms::TObject*) { jobs::listTimerTick(); }
