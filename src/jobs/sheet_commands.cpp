#include "jobs/sheet_commands.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "forms/toolkit.h"
#include "forms/tree_view.h"
#include "jobs/job_file.h"
#include "jobs/new_job.h"
#include "startup/file_helpers.h"
#include "startup/lock_file.h"
#include "startup/main_window_view.h"
#include "startup/run_flags_view.h"
#include "startup/run_state.h"
#include "windows/job/form1b.h"
#include "windows/job/form1d.h"
#include "windows/main/form1.h"

#include <initializer_list>
#include <string>

namespace jobs {
namespace {

const char* const kOpenQuestion = "Do you want to save the existing Job Sheet?";

// The save question of New, Open and the recent files, asked only for a changed sheet: true when
// the command goes on. Yes goes on only when the sheet was written, so nothing is dropped unsaved.
bool changesSettled(const std::string& question) {
    if (!startup::runFlags().JobSheetModified) return true;
    const int answer = forms::MessageDlg(question, forms::TMsgDlgType::mtConfirmation, forms::mbYesNoCancel);
    if (answer == forms::mrYes) return startup::saveroutine();
    return answer == forms::mrNo;
}

// The main window's commands of an open sheet; the folders stay as they are until it closes.
void setSheetMenus(TForm1& main, bool open) {
    main.tv_eg1->setEnabled(!open);
    for (auto* item : {main.EmailCustomer1, main.AddQuote1, main.Quote11, main.Quote21, main.Quote31, main.Quote41,
                       main.Quote51, main.Quote61, main.DeleteQuote1, main.ConvertQuotestoJobs1, main.AddJob1,
                       main.Job11, main.Job21, main.Job31, main.Job41, main.Job51, main.Job61, main.DeleteJob1,
                       main.pep1, main.pep2, main.pep3, main.pep4, main.pep5, main.pep6, main.pep7, main.pep8,
                       main.pep9, main.pep10, main.pep11, main.pep12})
        item->setEnabled(open);
    for (auto* item : {main.NewFolder2, main.RenameFolder1, main.DeleteFolder1, main.FolderProperties1,
                       main.FolderRefresh1})
        item->setEnabled(!open);
}

// The tool panels of the sheet ("Save", "Save As", "Print Report") and those of the windows that
// read the costs or the whole job list ("Costs", "Search Jobs", "Statistics"), panel and caption.
void setToolPanels(TForm1& main, bool open) {
    main.EditCosts1->setEnabled(!open);
    forms::setEnabled({main.Panel9_b, main.Label9, main.Panel18_b, main.Label10, main.Panel19_b, main.Label14}, !open);
    forms::setEnabled({main.Panel6_b, main.Label6, main.Panel5_b, main.Label5, main.Panel4_b, main.Label4}, open);
}

// The refresh would re-read the job list under the open sheet.
void setRefresh(TForm1& main, bool on) {
    main.Timer1->setEnabled(on);
    main.Timer2->setEnabled(on);
}

// Reads the file of TForm1.OpenDialog1; a file read makes the sheet "existing" and brings the job
// window up (to the front when it shows already). A refused file leaves the origin label alone.
void openChosenFile() {
    if (!OpenFile3()) return;
    Form1b->Label27->setCaption("existing");
    startup::runFlags().JobSheetOpen = true;
    Form1b->Show();
}

}  // namespace

void openRecentFile(int entry) {
    startup::allpanels();
    if (!changesSettled(kOpenQuestion)) return;
    const std::string path = startup::runFlags().RecentFiles.at(static_cast<std::size_t>(entry - 1));
    if (path.empty() || !startup::fileexists2(path)) {
        forms::MessageDlg("File Error: Unable to find this file. This file may have been deleted or moved",
                          forms::TMsgDlgType::mtInformation, forms::mbOK);
        return;
    }
    startup::openFileName() = path;
    openChosenFile();
}

namespace form1b {

void FormShow() {
    TForm1& main = *Form1;
    setRefresh(main, false);
    main.allpanels();
    setToolPanels(main, true);
    main.StatusBar1->Panels()[0]->setText("Job No : " + Form1b->Edit14->Text());
    main.StatusBar1->Panels()[1]->setText("Job Description: " + Form1b->Edit11->Text());
    for (auto* item : {main.CloseFile1, main.SaveFile1, main.SaveAs1}) item->setEnabled(true);
    main.JobSheetOpen = true;
    for (auto* item : {main.OpenfromJobList1, main.RegenerateJobList1, main.ImportJobsFromAnotherLocation1,
                       main.ExportQuotesJobstoAnotherLocation1, main.ImportSettingsfromanotherLocation1,
                       main.ExportSettingstoanotherLocation1, main.DeleteFromJobList1})
        item->setEnabled(false);
    forms::setEnabled({main.Button12, main.Button13, main.Button1}, false);
    setSheetMenus(main, true);
}

namespace {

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

// The prompt's answer is used once: the next close starts without one, whichever way this one
// ended. A settings lock that this copy failed to release goes whether or not the sheet closes;
// a lock of another copy reading the settings stays.
void FormCloseQuery(bool& CanClose) {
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

void FormClose() {
    TForm1& main = *Form1;
    main.StatusBar1->Panels()[0]->setText("");
    main.StatusBar1->Panels()[1]->setText("");
    main.JobSheetOpen = false;
    setToolPanels(main, false);
    setSheetMenus(main, false);
    main.setListState();
    setRefresh(main, true);
}

}  // namespace form1b

// A closed job window already holds a fresh sheet (every close resets it), so only its header is
// set up; an open one is reset in place after the save question. Locks held by others are passed
// over quietly once the question is settled, whatever its answer.
void New1Click() {
    startup::run().QuietLocks = false;
    if (!startup::runFlags().JobSheetOpen) {
        Form1b->Label27->setCaption("new");
        newjobsetup();
        startup::runFlags().JobSheetOpen = true;
        Form1b->Show();
        return;
    }
    const bool goOn = changesSettled("Do you want to save the existing Quote/Job Sheet?");
    startup::run().QuietLocks = true;
    if (!goOn) return;
    Form1b->Label27->setCaption("new");
    newjob();
}

// A cancelled dialog leaves the open sheet as it is, also after the answer No.
void OpenFile1Click() {
    if (startup::runFlags().JobSheetOpen && !changesSettled(kOpenQuestion)) return;
    if (startup::chooseFileToOpen()) openChosenFile();
}

// With no answer from the save prompt, the job window's close question asks its own.
void CloseFile1Click() {
    Form1b->updtot();
    startup::allpanels();
    startup::run().QuietLocks = true;
    form1d->Label2->setCaption("");
    Form1b->Close();
}

}  // namespace jobs
