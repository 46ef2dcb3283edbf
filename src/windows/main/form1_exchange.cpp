#include "forms/ext_controls.h"
#include "windows/main/form1.h"
#include "windows/main/form39.h"
#include "windows/main/form54.h"
#include "windows/main/form55.h"

// The main window's commands that rebuild the job lists and export the job details.

void TForm1::RegenerateJobList1Click(forms::TObject*) {
    allpanels();
    Form55->FileListBox1->setMask("*.pjf");
    Form54->ShowModal();
}

void TForm1::ExportjobdetailsClick(forms::TObject*) {
    allpanels();
    if (Form39->ShowModal() == forms::mrOk) Form39->OKroutine();
}
