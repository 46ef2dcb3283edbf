/*
 * Rebuilds the job list and the work-in-progress list of one target folder. jlistredraw is the
 * locked way in: it takes joblist3.lok, then joblist.lok, and hands over to joblistaction, which
 * takes no lock itself. joblistaction saves a copy of the old list, lets rebuildJobLists produce
 * both new lists in memory, and only then writes them. Both functions get the folder from
 * rebuildTarget, so the locks lie beside the files they guard.
 */
#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "jobs/job_list_rebuild.h"
#include "jobs/tool_windows_view.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/lock_file.h"
#include "startup/main_window_view.h"
#include "startup/run_flags_view.h"
#include "startup/run_state.h"
#include "startup/settings_view.h"

namespace jobs {

namespace {

using forms::TMsgDlgType;

const startup::LockRow& rebuildLock() {
    static const startup::LockRow row{
        .file = "joblist3.lok",
        .what = "Job List",
        .thing = "Job List",
        .pauseMs = 50,
        .honoursQuiet = true,
        .advice = kRebuildLockAdvice,
    };
    return row;
}

void showProgress(int position) {
    const ProgressWindow progress = rebuildProgressWindow();
    // An unchanged position returns early, so a long run repaints once per percent step and not
    // once per job.
    if (!progress.bar || progress.bar->Position() == position) return;
    progress.bar->setPosition(position);
    if (forms::Application) forms::Application->ProcessPaintEvents();
}

bool priceIncludesTax() {
    // Without settings the price counts as including tax, as it does for NotApplicable.
    if (!startup::settings().available()) return true;
    const startup::TaxSetting tax = startup::settings().taxSetting();
    return tax == startup::TaxSetting::Including || tax == startup::TaxSetting::NotApplicable;
}

std::string joinedNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += "\n\r" + name;
    return text;
}

}  // namespace

const char* const kRebuildLockAdvice =
    " Please ensure this user has closed their Job dialog box, then press the 'OK' button if this has been done and"
    " you want to change the details, otherwise this please press 'Cancel' if you want to read the Job details"
    " only.";

// File names are appended directly to the result, so a folder from exchangeOtherFolder needs its
// closing delimiter.
std::string rebuildTarget(const std::string& mode) {
    if (mode == "l") return startup::run().DataFolder;
    return rtl::IncludeTrailingPathDelimiter(exchangeOtherFolder());
}

bool joblistaction(const std::string& mode, const std::string* previousList, bool announce) {
    const std::string target = rebuildTarget(mode);
    RebuildInput input{.target = target,
                       .dataFolder = startup::run().DataFolder,
                       .oldList = {},
                       .priceIncludesTax = priceIncludesTax()};
    try {
        // A list passed by the caller takes precedence over the file; with neither, the rebuild
        // starts from an empty old list.
        if (previousList)
            input.oldList = *previousList;
        else if (rtl::FileExists(target + "joblist3.dat"))
            input.oldList = rtl::readWholeFile(target + "joblist3.dat");
        // This copy is written before either list changes, and a failure here ends the rebuild
        // with both lists untouched.
        rtl::writeWholeFile(target + "joblist3dirread.dat", input.oldList);
    } catch (const rtl::EInOutError& e) {
        forms::MessageDlg(e.what(), TMsgDlgType::mtError, forms::mbOK);
        return false;
    }
    showProgress(0);
    // Integer division gives whole percents: with 250 jobs, i = 3 and i = 4 both show 1, and i = 5
    // shows 2.
    const RebuiltLists lists =
        rebuildJobLists(input, [](std::size_t i, std::size_t n) { showProgress(static_cast<int>(i * 100 / n)); });
    bool written = true;
    // The writes share one try block, so a failure on joblist3.dat skips joblist.dat; true means
    // both were written.
    try {
        rtl::writeWholeFile(target + "joblist3.dat", lists.jobList);
        rtl::writeWholeFile(target + "joblist.dat", lists.wipList);
    } catch (const rtl::EInOutError& e) {
        forms::MessageDlg(e.what(), TMsgDlgType::mtError, forms::mbOK);
        written = false;
    }
    if (mode == "l" && startup::mainWindowExists()) startup::joblistread3();
    // Unreadable files are reported even when announce is false, which silences only the success
    // message.
    if (!lists.unreadable.empty())
        forms::MessageDlg("These job files could not be read and have no entry in the lists of " + target + ":" +
                              joinedNames(lists.unreadable),
                          TMsgDlgType::mtWarning, forms::mbOK);
    if (written && announce)
        forms::MessageDlg("The Job List and Pending Lists have been updated", TMsgDlgType::mtInformation, forms::mbOK);
    showProgress(0);
    return written;
}

bool jlistredraw(const std::string& mode, const std::string* previousList, bool announce) {
    startup::run().ReadWriteMode = true;
    const std::string target = rebuildTarget(mode);
    // Any outcome but Taken stops the rebuild; only a lock passed quietly gets its message here.
    const auto taken = [](const startup::LockTake& take) {
        if (take.passedQuietly)
            forms::MessageDlg("The Job List was not updated: the Job List is in use by another user. Please try again.",
                              TMsgDlgType::mtWarning, forms::mbOK);
        return take.outcome == startup::LockOutcome::Taken;
    };
    // Both takes are locals that stay in scope until joblistaction has returned.
    startup::LockTake list = startup::takeLock(rebuildLock(), target + "joblist3.lok");
    if (!taken(list)) return false;
    // The work-in-progress list is rewritten too: its own lock keeps an open Work In Progress
    // window elsewhere from writing its old copy over the new list.
    startup::LockTake wip = startup::takeLock(startup::kJobListSaveLock, target + "joblist.lok");
    if (!taken(wip)) return false;
    return joblistaction(mode, previousList, announce);
}

}  // namespace jobs
