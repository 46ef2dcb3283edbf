// The main window's File menu: the job sheet's commands, the transfers, the paperwork items and the recent files.
#include "windows/main/form1.h"

#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "jobs/email_link.h"
#include "jobs/job_dates.h"
#include "jobs/new_job.h"
#include "jobs/save_commands.h"
#include "jobs/sheet_commands.h"
#include "windows/job/form1b.h"
#include "windows/main/form55.h"

void TForm1::New1Click(forms::TObject*) {
    allpanels();
    jobs::New1Click();
}

void TForm1::OpenFile1Click(forms::TObject*) {
    allpanels();
    jobs::OpenFile1Click();
}

// The sheet's commands run first the exit handler of every job window field whose typed value has
// not been taken yet (its focus stays there while the user picks a command here); a refusal stops
// the command.
// Save and Save As then check the totals' inputs and go on whatever the check found; the save's
// own checks refuse a bad field again.
void TForm1::SaveFile1Click(forms::TObject*) {
    if (!Form1b->CommitPendingExits()) return;
    Form1b->updtot();
    allpanels();
    jobs::SaveFile1Click();
}

void TForm1::SaveAs1Click(forms::TObject*) {
    if (!Form1b->CommitPendingExits()) return;
    Form1b->updtot();
    allpanels();
    jobs::SaveAs1Click();
}

// The command checks the totals' inputs before anything else (jobs::CloseFile1Click).
void TForm1::CloseFile1Click(forms::TObject*) {
    if (!Form1b->CommitPendingExits()) return;
    jobs::CloseFile1Click();
}

// The job list area is brought up to date whatever became of the save. Every save (also the one
// answered Yes when the sheet is to close or give way) runs the pending exits first.
bool TForm1::saveroutine() {
    const bool written = Form1b->CommitPendingExits() && jobs::saveroutine();
    setListState();
    return written;
}

void TForm1::newjob() { jobs::newjob(); }

void TForm1::datedropdown() { jobs::datedropdown(); }

void TForm1::ToolButton8Click(forms::TObject*) {
    allpanels();
    jobs::email();
}

void TForm1::Filename11Click(forms::TObject*) { jobs::openRecentFile(1); }
void TForm1::Filename21Click(forms::TObject*) { jobs::openRecentFile(2); }
void TForm1::Filename31Click(forms::TObject*) { jobs::openRecentFile(3); }
void TForm1::Filename41Click(forms::TObject*) { jobs::openRecentFile(4); }

namespace {

// What the exchange window shows for one of the five transfer commands; its caption selects the
// operation it performs.
struct TransferMode {
    const char* caption;
    const char* label1;
    const char* label4;
    const char* button;
    const char* mask;
};

constexpr TransferMode kImportJobs{"Import Quote/Job Files From Another Location",
                                   "Please                          on a folder where you want to import the",
                                   "files from", "Import", "*.pjf"};
constexpr TransferMode kExportJobs{"Export Quote/Job Files To Another Location",
                                   "Please                          on a folder where you want to export the",
                                   "files to", "Export", "*.pjf"};
constexpr TransferMode kImportSettings{"Import All Settings From Another Location",
                                       "Please                          on a folder where you want to import the",
                                       "settings from", "Import", "*.dat"};
constexpr TransferMode kExportSettings{"Export All Settings To Another Location",
                                       "Please                          on a folder where you want to export the",
                                       "settings to", "Export", "*.dat"};
constexpr TransferMode kSynchronise{"Synchronize Jobs, Quotes & Settings",
                                    "Please                          on a folder where you want to Synchronize",
                                    "the files with", "Synchronize", "*.*"};

// The window keeps the texts and the mask after it closes, so each command sets all of them.
void showTransferWindow(TForm1& main, const TransferMode& mode) {
    main.allpanels();
    Form55->Label1->setCaption(mode.label1);
    Form55->Label4->setCaption(mode.label4);
    Form55->setCaption(mode.caption);
    Form55->Button1->setCaption(mode.button);
    Form55->FileListBox1->setMask(mode.mask);
    Form55->ShowModal();
}

}  // namespace

void TForm1::ImportJobsFromAnotherLocation1Click(forms::TObject*) { showTransferWindow(*this, kImportJobs); }

void TForm1::ExportQuotesJobstoAnotherLocation1Click(forms::TObject*) { showTransferWindow(*this, kExportJobs); }

void TForm1::ImportSettingsfromanotherLocation1Click(forms::TObject*) { showTransferWindow(*this, kImportSettings); }

void TForm1::ExportSettingstoanotherLocation1Click(forms::TObject*) { showTransferWindow(*this, kExportSettings); }

void TForm1::SychroniseSettingsJobwithRemoteLocation1Click(forms::TObject*) { showTransferWindow(*this, kSynchronise); }
