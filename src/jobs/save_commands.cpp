#include "jobs/save_commands.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_file.h"
#include "jobs/job_list_record.h"
#include "jobs/job_list_save.h"
#include "jobs/job_number.h"
#include "jobs/job_sheet.h"
#include "jobs/new_job.h"
#include "jobs/recent_files.h"
#include "jobs/sheet_checks.h"
#include "jobs/sheet_view.h"
#include "jobs/wip_list.h"
#include "rtl/file_names.h"
#include "rtl/file_system.h"
#include "rtl/numbers.h"
#include "rtl/scratch_names.h"
#include "rtl/text.h"
#include "rtl/folder_sync.h"
#include "startup/lock_file.h"
#include "startup/main_window_view.h"
#include "startup/run_flags_view.h"
#include "startup/run_state.h"

#include <algorithm>
#include <string>

namespace jobs {
namespace {

const char* const kNumberInList =
    "Invalid Input for Next Available Number, this Number is the same as an Existing Number";

bool isNewSheet() { return SheetView::isNewSheet(); }

// Decimal digits in the signed 32-bit range, after blanks and a sign; nothing after the digits.
bool isJobNumber(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    const std::size_t digits = first + (text[first] == '+' || text[first] == '-' ? 1 : 0);
    if (digits == text.size() || text.find_first_not_of("0123456789", digits) != std::string::npos) return false;
    int value = 0;
    return rtl::TryStrToInt(text, value);
}

void refuseJobNumber(const std::string& message) {
    forms::MessageDlg(message, forms::TMsgDlgType::mtError, forms::mbOK);
    if (SheetView::jobNumber().CanFocus()) SheetView::jobNumber().SetFocus();
}

// Quotes use the flags of TForm2.RadioButton1 (automatic) and RadioButton2 (locked), jobs those of
// RadioButton7 and RadioButton8. The question comes only while an item of the kind is on the sheet
// and some slot of the kind, present or not, is still costed automatically.
void offerCostingLock(bool quote) {
    const char* const automatic = quote ? "RadioButton1" : "RadioButton7";
    const char* const locked = quote ? "RadioButton2" : "RadioButton8";
    bool present = false, automaticSomewhere = false;
    for (int item = 1; item <= kItemsPerKind; ++item) {
        const int s = SlotNumber(quote, item);
        present = present || slotPresent(s);
        automaticSomewhere = automaticSomewhere || slotStore().slot(s).flag(automatic);
    }
    if (!present || !automaticSomewhere) return;
    const std::string kind = quote ? "Quote" : "Job";
    const std::string finished = quote ? "a quote" : "a job";
    const std::string question = "Would you like to lock the " + kind +
                                 " Costing Details? This is advised when you have finished " + finished +
                                 ", and your prices are not to be affected by changing costs, e.g. changes to "
                                 "stock prices.";
    if (forms::MessageDlg(question, forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) != forms::mrYes) return;
    for (int item = 1; item <= kItemsPerKind; ++item) {
        ItemSlot& slot = slotStore().slot(SlotNumber(quote, item));
        slot.setFlag(automatic, false);
        slot.setFlag(locked, true);
    }
}

// The number may have been taken between the checks and the lock (the save dialog lies between).
// A sheet saved under its default name follows its new number, unless that name is taken too.
void followFreeNumber() {
    std::string& fileName = startup::sheetFileName();
    const std::string defaultBefore = defaultFileName();
    if (!takeFreeNumberIfTaken() || fileName != defaultBefore) return;
    const std::string defaultNow = defaultFileName();
    if (!rtl::FileExists(defaultNow)) fileName = defaultNow;
}

// The sheet is composed once before any list is touched, so that a money field holding no number
// stops the save before the job list names a file that is never written. The costing-lock answers
// change only the slot store and the job file, never the list record.
void writeUnderLocks() {
    // The job list, the work-in-progress list and the job file share the data folder: it is synced
    // once, after the last of the three renames.
    const rtl::FolderSyncBatch oneFolderSync;
    captureSheet();
    startup::joblistreadAfterSave(saveJobListRecordNoted());
    savefile2();
    offerCostingLock(true);
    offerCostingLock(false);
    savefile3();
}

// Opening a job takes no lock, so another copy may have saved the sheet's file since this one read
// or last wrote it. Asked under the job file's lock, before any list is touched: No drops the save
// and the sheet stays changed.
bool othersSaveReplaced() {
    if (!savedByAnotherSince(sheetFileSeen(), startup::sheetFileName())) return true;
    return forms::MessageDlg("Job No. " + SheetView::jobNumber().Text() +
                                 " has been saved by another user since you opened it. Replace their changes with "
                                 "yours?",
                             forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes;
}

std::string tooLongName(int room) {
    return "The file name is too long: names in this folder can have at most " + std::to_string(room) +
           " characters. Please choose a shorter name.";
}

bool insideDataFolder(const std::string& path) { return rtl::ExtractFilePath(path) == startup::run().DataFolder; }

// The folder rule and the replace question for a name chosen in the save dialog. The folder is
// compared exactly, as the file system names it: a folder that differs only in case is another
// folder here, and a job list record always names the data folder.
bool chosenNameAccepted(const std::string& path) {
    if (!insideDataFolder(path)) {
        forms::MessageDlg(
            "Please note you cannot save your files in any location other than your current working "
            "folder, as this would cause the software to fail.",
            forms::TMsgDlgType::mtWarning, forms::mbOK);
        return false;
    }
    const int room = rtl::longestRewritableName(startup::run().DataFolder);
    if (static_cast<int>(rtl::ExtractFileName(path).size()) > room) {
        forms::MessageDlg(tooLongName(room), forms::TMsgDlgType::mtWarning, forms::mbOK);
        return false;
    }
    if (!rtl::FileExists(path)) return true;
    return forms::MessageDlg(rtl::textOfFileName(rtl::ExtractFileName(path)) + " already exists.\nDo you want to replace it?",
                             forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes;
}

// A new sheet is offered its default name, a sheet whose file lies outside the data folder the
// same name inside it. A cancelled choice leaves the sheet's file name as it was.
bool chooseFileName() {
    forms::TSaveDialog& dialog = startup::sheetSaveDialog();
    const std::string before = dialog.FileName;
    if (isNewSheet())
        dialog.FileName = defaultFileName();
    else if (!insideDataFolder(dialog.FileName))
        dialog.FileName = startup::run().DataFolder + rtl::ExtractFileName(dialog.FileName);
    // A refused name has been told; the dialog opens again on it, so the user can choose again,
    // until a name is accepted or the dialog is cancelled.
    while (dialog.Execute())
        if (chosenNameAccepted(dialog.FileName)) return true;
    dialog.FileName = before;
    return false;
}

void showFileName() {
    const std::string name = rtl::textOfFileName(rtl::ExtractFileName(startup::sheetFileName()));
    SheetView::window().setCaption("Job/Quote Details - [" + name + "]");
    startup::setMainCaption(EditionName() + " - [" + name + "]");
}

// Only a sheet that was written counts as saved: the next number, the recent files, the origin
// label and (while "Save Details to Address Book if New Contact" is ticked) the address book change
// only then. The sheet is "existing" before the number advances, so that a failed
// advance cannot leave a saved sheet that its own record would refuse as a duplicate.
bool writeSheet(bool named) {
    if (!savefile()) return false;
    const startup::RunFlags flags = startup::runFlags();
    const bool advance = flags.UnsavedNewSheet;
    flags.UnsavedNewSheet = false;
    SheetView::setNewSheet(false);
    if (named) showFileName();
    if (advance) incrr();
    if (named || startup::sheetFileName() != flags.RecentFiles[0]) menusave();
    // The sheet is saved whatever becomes of its customer: a book that cannot be written is
    // reported, and the save still counts.
    if (SheetView::saveToAddressBook().Checked())
        forms::Application->guard([] {
            startup::addtoaddressbook();
            startup::saveaddressbook();
        });
    return true;
}

}  // namespace

// The job number keeps the name unique, so it stays whole; a name the folder cannot take loses the
// end of the description first, then of the company, a whole character at a time. The folder's
// limit counts the bytes of the file name, which spells the texts in UTF-8.
std::string defaultFileName() {
    const std::string& folder = startup::run().DataFolder;
    const std::string company = SheetView::company().Text();
    std::string who = company.empty() ? std::string("No Company") : company;
    std::string what = SheetView::description().Text();
    const std::string tail = " - " + SheetView::jobNumber().Text() + ".pjf";
    const std::size_t room = static_cast<std::size_t>(std::max(0, rtl::longestRewritableName(folder)));
    auto name = [&] { return rtl::fileNameOfText(who + " - " + what + tail); };
    auto shorten = [&](std::string& text) {
        if (name().size() <= room) return;
        while (!text.empty() && name().size() > room) text.pop_back();
        text = rtl::TrimRight(text);
    };
    shorten(what);
    shorten(who);
    return folder + name();
}

std::string jobFileLockPath(const std::string& jobFile) {
    const std::string name = rtl::ExtractFileName(jobFile);
    return startup::run().DataFolder + name.substr(0, name.size() < 4 ? 0 : name.size() - 4) + ".lok";
}

bool takeFreeNumberIfTaken() {
    const std::string number = SheetView::jobNumber().Text();
    if (!startup::runFlags().UnsavedNewSheet || !isNewSheet() || number != nextNumberField().Text() ||
        !isJobNumber(number) || !jobNumberInList(number))
        return false;
    const std::string free = incrtest(number);
    SheetView::jobNumber().setText(free);
    nextNumberField().setText(free);
    forms::MessageDlg("Job No. " + number +
                          " has been used by another user in the meantime; this Quote/Job now has "
                          "Job No. " +
                          free + ".",
                      forms::TMsgDlgType::mtInformation, forms::mbOK);
    return true;
}

bool savefile() {
    startup::RunState& state = startup::run();
    state.ReadWriteMode = true;
    startup::LockTake list =
        startup::takeLock(startup::kJobListSaveLock, state.DataFolder + startup::kJobListSaveLock.file);
    if (list.outcome != startup::LockOutcome::Taken) {
        if (list.passedQuietly)
            forms::MessageDlg("Job No. " + SheetView::jobNumber().Text() +
                                  " was not saved: the Job List is in use by another user. Please try again.",
                              forms::TMsgDlgType::mtWarning, forms::mbOK);
        return false;
    }
    // Every taker of joblist.lok enables the Work In Progress window's OK.
    enableWipOk();
    followFreeNumber();
    startup::LockTake file = startup::takeLock(startup::kJobFileSaveLock, jobFileLockPath(startup::sheetFileName()));
    if (file.outcome != startup::LockOutcome::Taken || !othersSaveReplaced()) return false;
    writeUnderLocks();
    list.guard.release();
    file.guard.release();
    return true;
}

// The result says whether the job file was written: a failed check, a cancelled dialog, a refused
// folder or a held lock all give false, so that a prompting New, Open or exit keeps the sheet.
bool saveroutine() {
    takeFreeNumberIfTaken();
    bool written = false;
    if (checkjob()) {
        const bool named = startup::runFlags().AskFileNameOnSave || !insideDataFolder(startup::sheetFileName());
        written = (!named || chooseFileName()) && writeSheet(named);
        SheetView::showPage(SheetView::generalPage());
    }
    return written;
}

// The checks run here and again in the save routine, so each of their questions can come twice.
void SaveFile1Click() {
    if (!isJobNumber(SheetView::jobNumber().Text())) {
        refuseJobNumber("Invalid Input for Job Number");
        return;
    }
    takeFreeNumberIfTaken();
    if (!checkjob()) return;
    if (startup::runFlags().UnsavedNewSheet && jobNumberInList(SheetView::jobNumber().Text())) {
        refuseJobNumber(kNumberInList);
        return;
    }
    startup::saveroutine();
}

// The open sheet becomes a new sheet with the next number and today's dates, keeping everything
// else; the file it came from is left as it is (unless the user picks it and agrees to replace it).
void SaveAs1Click() {
    const startup::RunFlags flags = startup::runFlags();
    flags.UnsavedNewSheet = true;
    flags.AskFileNameOnSave = true;
    sheetFileSeen() = {};
    newjobsetup();
    startup::sheetFileName() = defaultFileName();
    SheetView::setNewSheet(true);
    startup::saveroutine();
}

}  // namespace jobs
