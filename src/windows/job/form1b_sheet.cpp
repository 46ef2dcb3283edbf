// The job window's commands that tie the open sheet to the main window: its show and close, and
// the customer e-mail. Showing opens the sheet in the main window, stops the main window's refresh
// and narrows the window; closing asks to save a changed sheet, then resets it; once closed the
// main window's folders, menus and refresh are back.
#include "windows/job/form1b.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "forms/tree_view.h"
#include "jobs/email_link.h"
#include "startup/lock_file.h"
#include "startup/run_state.h"
#include "windows/job/form1d.h"
#include "windows/main/form1.h"

#include <initializer_list>
#include <string>

namespace {

void enable(std::initializer_list<forms::TControl*> controls, bool on) {
    for (forms::TControl* c : controls) c->setEnabled(on);
}

// The main window's commands of an open sheet; the folders stay as they are until it closes.
void setSheetMenus(TForm1& main, bool open) {
    main.tv_eg1->setEnabled(!open);
    for (auto* item :
         {main.EmailCustomer1, main.AddQuote1, main.Quote11,    main.Quote21,      main.Quote31,
          main.Quote41,        main.Quote51,   main.Quote61,    main.DeleteQuote1, main.ConvertQuotestoJobs1,
          main.AddJob1,        main.Job11,     main.Job21,      main.Job31,        main.Job41,
          main.Job51,          main.Job61,     main.DeleteJob1, main.pep1,         main.pep2,
          main.pep3,           main.pep4,      main.pep5,       main.pep6,         main.pep7,
          main.pep8,           main.pep9,      main.pep10,      main.pep11,        main.pep12})
        item->setEnabled(open);
    for (auto* item :
         {main.NewFolder2, main.RenameFolder1, main.DeleteFolder1, main.FolderProperties1, main.FolderRefresh1})
        item->setEnabled(!open);
}

// The tool panels of the sheet ("Save", "Save As", "Print Report") and those of the windows that
// read the costs or the whole job list ("Costs", "Search Jobs", "Statistics"), panel and caption.
void setToolPanels(TForm1& main, bool open) {
    main.EditCosts1->setEnabled(!open);
    enable({main.Panel9_b, main.Label9, main.Panel18_b, main.Label10, main.Panel19_b, main.Label14}, !open);
    enable({main.Panel6_b, main.Label6, main.Panel5_b, main.Label5, main.Panel4_b, main.Label4}, open);
}

// The refresh would re-read the job list under the open sheet.
void setRefresh(TForm1& main, bool on) {
    main.Timer1->setEnabled(on);
    main.Timer2->setEnabled(on);
}

const char* const kAnswerSave = "form1dsave";
const char* const kAnswerNo = "form1dno";

// Whether the sheet may go: the save prompt's answer where "Close" asked it, the close question's
// own otherwise. Any answer but save and no (cancel, a prompt still showing) keeps it.
bool sheetMayGo() {
    if (!Form1->JobSheetModified) return true;
    const std::string answer = form1d->Label2->Caption();
    if (answer == kAnswerSave) return Form1->saveroutine();
    if (answer == kAnswerNo) return true;
    if (!answer.empty()) return false;
    const int asked = forms::MessageDlg("Do you want to save the existing File?", forms::TMsgDlgType::mtConfirmation,
                                        forms::mbYesNoCancel);
    if (asked == forms::mrYes) return Form1->saveroutine();
    return asked == forms::mrNo;
}

}  // namespace

void TForm1b::openInMainWindow() {
    TForm1& main = *Form1;
    setRefresh(main, false);
    main.allpanels();
    setToolPanels(main, true);
    main.StatusBar1->Panels()[0]->setText("Job No : " + Edit14->Text());
    main.StatusBar1->Panels()[1]->setText("Job Description: " + Edit11->Text());
    for (auto* item : {main.CloseFile1, main.SaveFile1, main.SaveAs1}) item->setEnabled(true);
    main.JobSheetOpen = true;
    for (auto* item : {main.OpenfromJobList1, main.RegenerateJobList1, main.ImportJobsFromAnotherLocation1,
                       main.ExportQuotesJobstoAnotherLocation1, main.ImportSettingsfromanotherLocation1,
                       main.ExportSettingstoanotherLocation1, main.DeleteFromJobList1})
        item->setEnabled(false);
    enable({main.Button12, main.Button13, main.Button1}, false);
    setSheetMenus(main, true);
}

// The prompt's answer is used once: the next close starts without one, whichever way this one
// ended. A settings lock that this copy failed to release goes whether or not the sheet closes;
// a lock of another copy reading the settings stays.
void TForm1b::FormCloseQuery(forms::TObject*, bool& CanClose) {
    struct AnswerUsed {
        ~AnswerUsed() { form1d->Label2->setCaption(""); }
    } answerUsed;
    CanClose = sheetMayGo();
    if (CanClose) Form1->newjob();
    startup::removeOwnLeftoverLock(startup::run().DataFolder + startup::kCostSettingsLock.file);
    if (!CanClose) return;
    Form1->JobSheetModified = false;
    for (auto* item : {Form1->CloseFile1, Form1->SaveFile1, Form1->SaveAs1}) item->setEnabled(false);
}

void TForm1b::FormClose(forms::TObject*, forms::TCloseAction&) {
    TForm1& main = *Form1;
    main.StatusBar1->Panels()[0]->setText("");
    main.StatusBar1->Panels()[1]->setText("");
    main.JobSheetOpen = false;
    setToolPanels(main, false);
    setSheetMenus(main, false);
    main.setListState();
    setRefresh(main, true);
}

void TForm1b::BitBtn1Click(forms::TObject*) { jobs::email(); }
