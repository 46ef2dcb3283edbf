/*
 * Links the job-list code to the main window by binding references to Form1's members and
 * forwarding two calls; Form1 and Form1a must exist first.
 */
#include "jobs/job_list_view.h"

#include "windows/main/form1.h"
#include "windows/main/form1a.h"

namespace jobs {

MainJobList mainJobList() {
    TForm1& f = *Form1;
    return {f.JobListIndex,     *f.tv_eg1,          *f.StringGrid1,        *f.Label86,
            *f.Label88,         f.JobListSeenStamp, f.FolderFileSeenStamp, f.JobListReadFaultShown,
            f.TimerTickRunning, f.WelcomeShown,     f.LastPointerY};
}

void setListState() { Form1->setListState(); }

void res() { Form1a->res(); }

}  // namespace jobs
