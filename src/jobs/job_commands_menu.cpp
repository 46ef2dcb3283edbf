#include "windows/main/form1.h"

#include "forms/form.h"
#include "jobs/email_link.h"
#include "jobs/sheet_commands.h"
#include "windows/job/form1b.h"
#include "windows/main/form29.h"

// The main window's commands that belong to the job sheet's files; they live with the jobs code,
// which the window library does not reach.

void TForm1::ToolButton8Click(forms::TObject*) {
    allpanels();
    jobs::email();
}

void TForm1b::BitBtn1Click(forms::TObject*) { jobs::email(); }

void TForm1::NextAvailableNumber1Click(forms::TObject*) {
    allpanels();
    if (Form29->ShowModal() == forms::mrOk) Form29->OKroutine();
}

void TForm1::Filename11Click(forms::TObject*) { jobs::openRecentFile(1); }
void TForm1::Filename21Click(forms::TObject*) { jobs::openRecentFile(2); }
void TForm1::Filename31Click(forms::TObject*) { jobs::openRecentFile(3); }
void TForm1::Filename41Click(forms::TObject*) { jobs::openRecentFile(4); }
