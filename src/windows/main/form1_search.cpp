// The main window's way into the search of quotes and jobs: the Search menu, the search tool panel
// and the search run itself.
#include "windows/main/form1.h"

#include "jobs/job_search.h"
#include "windows/main/form64.h"

void TForm1::searchjobs() { jobs::searchjobs(); }

void TForm1::SearchQuotesJobs2Click(forms::TObject*) {
    allpanels();
    Form64->ShowModal();
}

void TForm1::Panel18_bClick(forms::TObject* Sender) { SearchQuotesJobs2Click(Sender); }
