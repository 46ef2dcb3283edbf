/*
 * Passes the grid on to jobs::deletefiles, which does all the work.
 */
#include "windows/main/form1a.h"

#include "jobs/job_list_commands.h"
#include "windows/main/form1.h"

void TForm1a::deletefiles(forms::TStringGrid& grid) { jobs::deletefiles(grid); }
