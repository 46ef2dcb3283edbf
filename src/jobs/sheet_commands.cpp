#include "jobs/sheet_commands.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/tree_view.h"
#include "jobs/job_file.h"
#include "jobs/new_job.h"
#include "startup/file_helpers.h"
#include "startup/run_state.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <initializer_list>
#include <string>

namespace jobs {
namespace {

const char* const kOpenQuestion = "Do you want to save the existing Job Sheet?";

// The save question of New, Open and the recent files, asked only for a changed sheet: true when
// the command goes on. Yes goes on only when the sheet was written, so nothing is dropped unsaved.
bool changesSettled(const std::string& question) {
    if (!Form1->JobSheetModified) return true;
    const int answer = forms::MessageDlg(question, forms::TMsgDlgType::mtConfirmation, forms::mbYesNoCancel);
    if (answer == forms::mrYes) return Form1->saveroutine();
    return answer == forms::mrNo;
}

// The main window's commands of an open sheet; the folders stay as they are until it closes.
void setSheetMenus(TForm1& main, bool open) {
    main.tv_eg1->setEnabled(!open);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{main.Panel5_b, main.Label5, main.Panel4_b,
                                                                       main.Label4})
        c->setEnabled(open);
    for (auto* item : {main.CloseFile1, main.SaveFile1, main.SaveAs1, main.EmailCustomer1, main.AddQuote1,
                       main.Quote11, main.Quote21, main.Quote31, main.Quote41, main.Quote51, main.Quote61,
                       main.DeleteQuote1, main.ConvertQuotestoJobs1, main.AddJob1, main.Job11, main.Job21,
                       main.Job31, main.Job41, main.Job51, main.Job61, main.DeleteJob1, main.pep1, main.pep2,
                       main.pep3, main.pep4, main.pep5, main.pep6, main.pep7, main.pep8, main.pep9, main.pep10,
                       main.pep11, main.pep12})
        item->setEnabled(open);
    for (auto* item : {main.NewFolder2, main.RenameFolder1, main.DeleteFolder1, main.FolderProperties1,
                       main.FolderRefresh1})
        item->setEnabled(!open);
}

// Reads the file of TForm1.OpenDialog1; a file read makes the sheet "existing" and brings the job
// window up (to the front when it shows already). A refused file leaves the origin label alone.
void openChosenFile() {
    if (!OpenFile3()) return;
    Form1b->Label27->setCaption("existing");
    Form1->JobSheetOpen = true;
    Form1b->Show();
}

}  // namespace

void openRecentFile(int entry) {
    Form1->allpanels();
    if (!changesSettled(kOpenQuestion)) return;
    const std::string path = Form1->RecentFiles.at(static_cast<std::size_t>(entry - 1));
    if (path.empty() || !startup::fileexists2(path)) {
        forms::MessageDlg("File Error: Unable to find this file. This file may have been deleted or moved",
                          forms::TMsgDlgType::mtInformation, forms::mbOK);
        return;
    }
    Form1->OpenDialog1->FileName = path;
    openChosenFile();
}

namespace form1b {

void FormShow() {
    Form1->JobSheetOpen = true;
    setSheetMenus(*Form1, true);
}

// A changed sheet closes only when the user drops it or it was written.
void FormCloseQuery(bool& CanClose) {
    if (Form1->JobSheetModified) {
        const int answer = forms::MessageDlg("Do you want to save the existing File?",
                                             forms::TMsgDlgType::mtConfirmation, forms::mbYesNoCancel);
        CanClose = answer == forms::mrYes ? Form1->saveroutine() : answer == forms::mrNo;
    }
    if (!CanClose) return;
    Form1->newjob();
    Form1->JobSheetModified = false;
    for (auto* item : {Form1->CloseFile1, Form1->SaveFile1, Form1->SaveAs1}) item->setEnabled(false);
}

void FormClose() {
    Form1->JobSheetOpen = false;
    setSheetMenus(*Form1, false);
}

}  // namespace form1b

// A closed job window already holds a fresh sheet (every close resets it), so only its header is
// set up; an open one is reset in place after the save question. Locks held by others are passed
// over quietly once the question is settled, whatever its answer.
void New1Click() {
    startup::run().QuietLocks = false;
    if (!Form1->JobSheetOpen) {
        Form1b->Label27->setCaption("new");
        newjobsetup();
        Form1->JobSheetOpen = true;
        Form1b->Show();
        return;
    }
    const bool goOn = changesSettled("Do you want to save the existing Quote/Job Sheet?");
    startup::run().QuietLocks = true;
    if (!goOn) return;
    Form1b->Label27->setCaption("new");
    Form1->newjob();
}

// A cancelled dialog leaves the open sheet as it is, also after the answer No.
void OpenFile1Click() {
    if (Form1->JobSheetOpen && !changesSettled(kOpenQuestion)) return;
    if (Form1->OpenDialog1->Execute()) openChosenFile();
}

// The job window's own close question and close handler decide and do the rest.
void CloseFile1Click() {
    startup::run().QuietLocks = true;
    Form1b->Close();
}

}  // namespace jobs
