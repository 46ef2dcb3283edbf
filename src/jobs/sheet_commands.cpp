#include "jobs/sheet_commands.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "forms/toolkit.h"
#include "forms/tree_view.h"
#include "jobs/job_file.h"
#include "jobs/new_job.h"
#include "jobs/sheet_view.h"
#include "jobs/tool_windows_view.h"
#include "jobs/totals_inputs.h"
#include "startup/file_helpers.h"
#include "startup/lock_file.h"
#include "startup/main_window_view.h"
#include "startup/run_flags_view.h"
#include "startup/run_state.h"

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

// Reads the file of TForm1.OpenDialog1; a file read makes the sheet "existing" and brings the job
// window up (to the front when it shows already). A refused file leaves the origin label alone.
void openChosenFile() {
    if (!OpenFile3()) return;
    SheetView::setNewSheet(false);
    startup::runFlags().JobSheetOpen = true;
    SheetView::window().Show();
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

// A closed job window already holds a fresh sheet (every close resets it), so only its header is
// set up; an open one is reset in place after the save question. Locks held by others are passed
// over quietly once the question is settled, whatever its answer.
void New1Click() {
    startup::run().QuietLocks = false;
    if (!startup::runFlags().JobSheetOpen) {
        SheetView::setNewSheet(true);
        newjobsetup();
        startup::runFlags().JobSheetOpen = true;
        SheetView::window().Show();
        return;
    }
    const bool goOn = changesSettled("Do you want to save the existing Quote/Job Sheet?");
    startup::run().QuietLocks = true;
    if (!goOn) return;
    SheetView::setNewSheet(true);
    jobs::newjob();
}

// A cancelled dialog leaves the open sheet as it is, also after the answer No.
void OpenFile1Click() {
    if (startup::runFlags().JobSheetOpen && !changesSettled(kOpenQuestion)) return;
    if (startup::chooseFileToOpen()) openChosenFile();
}

// With no answer from the save prompt, the job window's close question asks its own.
void CloseFile1Click() {
    updtot();
    startup::allpanels();
    startup::run().QuietLocks = true;
    closeConfirmNote().setCaption("");
    SheetView::window().Close();
}

}  // namespace jobs
