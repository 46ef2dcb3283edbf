// The main window's work-in-progress command and the reads of joblist.dat behind it.
#include "forms/form.h"
#include "jobs/wip_window.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"
#include "windows/main/form6.h"

void TForm1::joblistread() { jobs::joblistread(*this); }

void TForm1::joblistread2() { jobs::joblistread2(*this); }

// joblist.lok, taken by the read, is held until OK or Cancel has finished, and given up on every
// way out.
void TForm1::JobsPending1Click(forms::TObject*) {
    allpanels();
    startup::run().QuietLocks = false;
    joblistread();
    struct ReleaseAtEnd {
        ~ReleaseAtEnd() { Form6->releaseListLock(); }
    } release;
    if (!startup::run().ReadWriteMode) return;
    if (Form6->ShowModal() == forms::mrOk)
        Form6->OKroutine();
    else
        Form6->Cancelroutine();
}
