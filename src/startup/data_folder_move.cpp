/*
 * Moves the program's data to another folder, or just points the program at one that already holds
 * a full set. A timer tick enters at transferfiles, which asks the user and calls transferfiles2;
 * that calls transferfiles3 for the two job lists and copies the other files itself. Failures come
 * back as false, and path.dat is written only after a true result. The run state supplies the old
 * folder and the flags, the settings hold the files location, and folder names are joined to file
 * names directly, so they need their final "/".
 */
#include "startup/data_folder_move.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "forms/toolkit.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/lock_file.h"
#include "startup/path_file.h"
#include "startup/run_state.h"
#include "startup/settings_view.h"
#include "startup/tool_windows_view.h"

#include <filesystem>
#include <system_error>

namespace startup {

namespace {

using forms::TMsgDlgType;

// These counts must match the record layout of the two lists, since repointJobList finds the path
// line by counting lines from the top.
constexpr std::size_t kJobListRecordLines = 10;
constexpr std::size_t kWipRecordLines = 8;

std::string failedTransferText(const std::string& name) { return "The file " + name + " failed to transfer across"; }

// The sentence the move's last boxes end with.
const char* const kRestartText =
    "You MUST close down this program, then restart Pressvane or Digivane for this change to be effective.";

// transferfiles2 skips these two names because transferfiles3 writes them with changed paths; a
// plain copy would bring the old paths back.
bool isJobList(const std::string& name) { return name == "joblist3.dat" || name == "joblist.dat"; }

// A job-list lock of the old folder, taken for the move: the list's usual row, whose No leaves the
// user's read-write mode alone since only the move is given up.
bool takeListLock(const LockRow& usual, const std::string& folder, LockGuard& guard) {
    // The change is made on a copy, so the shared row keeps its usual behaviour for other users of
    // the lock.
    LockRow row = usual;
    row.declineClearsReadWriteMode = false;
    LockTake take = takeLock(row, folder + row.file);
    if (take.outcome != LockOutcome::Taken) return false;
    // The guard passes to the caller, whose scope then decides how long the lock is held. On
    // failure the caller's guard is left alone.
    guard = std::move(take.guard);
    return true;
}

void setProgress(int position) {
    const MoveProgressWindow progress = dataFolderMoveWindow();
    // Without a progress window the move still runs, only without a bar.
    if (!progress.window) return;
    progress.bar->setPosition(position);
    if (forms::Application) forms::Application->ProcessPaintEvents();
}

std::string previousDataFolder() {
    const RunState& state = run();
    // An empty PreviousDataFolder means no other folder was recorded, so the current one is the
    // source.
    return state.PreviousDataFolder.empty() ? state.DataFolder : state.PreviousDataFolder;
}

}  // namespace

bool sameFolder(const std::string& a, const std::string& b) {
    std::error_code error;
    // A path that cannot be examined, such as a folder not yet created, counts as different
    // instead of throwing.
    return std::filesystem::equivalent(a, b, error) && !error;
}

bool holdsRequiredDataFiles(const std::string& folder) {
    for (const char* name : kRequiredDataFiles)
        if (!rtl::FileExists(rtl::IncludeTrailingPathDelimiter(folder) + name)) return false;
    return true;
}

std::vector<std::string> movableDataFiles(const std::string& folder) {
    std::vector<std::string> names;
    // Lock files belong to the running programs of the old folder, and scratch files are
    // unfinished writes, so neither is data to carry over.
    for (std::string& name : rtl::ListFiles(folder, "*"))
        if (!name.starts_with('.') && !rtl::MatchesMask(name, "*.lok") && !rtl::isScratchFileName(name))
            names.push_back(std::move(name));
    return names;
}

std::string repointJobList(std::string_view bytes, std::size_t recordLines, std::size_t pathLine,
                           std::string_view oldFolder, std::string_view newFolder) {
    std::string content(bytes);
    // Anything after a Ctrl-Z is cut before lines are counted, so it cannot add records.
    rtl::cutAtEndOfFile(content);
    const std::string from(oldFolder), to(newFolder);
    std::string out;
    out.reserve(content.size() + content.size() / 8);
    std::size_t pos = 0, written = 0;
    while (pos < content.size()) {
        const std::string_view line = rtl::nextDataLine(content, pos);
        // With 10 lines a record and pathLine 10, the lines at written = 9, 19, 29 are changed;
        // with 8 and 1, those at 0, 8, 16. An empty old folder would give the replacement nothing
        // to search for, so the line then stays as it is.
        if (written % recordLines + 1 == pathLine && !from.empty())
            out += rtl::StringReplaceAll(std::string(line), from, to);
        else
            out += line;
        out += "\r\n";
        ++written;
    }
    // A list of 23 lines with 10 to a record gets 7 empty ones, up to 30. An empty list stays
    // empty.
    for (; written % recordLines != 0; ++written) out += "\r\n";
    return out;
}

int moveProgress(std::size_t index, std::size_t count) {
    // This also keeps a count of 0 or 1 away from the division below. For 5 files, index 1 gives
    // 100 / 4 = 25 and index 4 gives 100.
    if (count <= 1 || index + 1 >= count) return 100;
    return static_cast<int>(index * 100 / (count - 1));
}

std::string chosenFilesLocation(const std::string& openedFolder) {
    return rtl::IncludeTrailingPathDelimiter(openedFolder);
}

std::string createPickedFolder(const std::string& defaultText) {
    std::string answer = defaultText;
    const bool given = forms::InputQuery("Directory Name", "Please enter a new Folder Name: ", answer);
    // The final "/" goes on before the comparison, so "/srv/jobs" typed over a default of
    // "/srv/jobs/" counts as unchanged.
    const std::string folder = rtl::IncludeTrailingPathDelimiter(answer);
    // Only a whole path names the folder meant: a relative one would land wherever the program
    // happens to run.
    if (!given || folder == defaultText || !folder.starts_with('/') ||
        !rtl::CreateDir(rtl::ExcludeTrailingPathDelimiter(folder))) {
        forms::errorBox("Cannot create Folder " + folder);
        return {};
    }
    return folder;
}

bool transferfiles3(const std::string& newFolder) {
    const std::string oldFolder = previousDataFolder();
    // Both guards last until the function returns, so neither list is released while the other is
    // being copied.
    LockGuard listLock, wipLock;
    if (!takeListLock(kJobListGridLock, oldFolder, listLock)) {
        forms::errorBox(failedTransferText("joblist3.dat"));
        return false;
    }
    if (!takeListLock(kJobListSaveLock, oldFolder, wipLock)) {
        forms::errorBox(failedTransferText("joblist.dat"));
        return false;
    }
    bool complete = true;
    const struct {
        const char* name;
        std::size_t recordLines, pathLine;
    } lists[] = {{"joblist3.dat", kJobListRecordLines, kJobListRecordLines}, {"joblist.dat", kWipRecordLines, 1}};
    for (const auto& list : lists) {
        // A list absent from the old folder is passed over and does not count as a failure.
        if (!rtl::FileExists(oldFolder + list.name)) continue;
        try {
            // A read or write error is reported for this list alone; the loop goes on to the next,
            // and the result stays false.
            const std::string bytes = rtl::readWholeFile(oldFolder + list.name);
            rtl::writeWholeFile(newFolder + list.name,
                                repointJobList(bytes, list.recordLines, list.pathLine, oldFolder, newFolder));
        } catch (const rtl::EInOutError&) {
            forms::errorBox(failedTransferText(list.name));
            complete = false;
        }
    }
    return complete;
}

bool transferfiles2(const std::string& newFolder) {
    const std::string oldFolder = previousDataFolder();
    setProgress(0);
    // Listed now, not when the window opened: files saved since, the settings this very OK wrote
    // among them, go too.
    const std::vector<std::string> names = movableDataFiles(oldFolder);
    // A failed job list does not stop the other copies, but its false result is kept, so the old
    // folder stays in use.
    bool complete = transferfiles3(newFolder);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!isJobList(names[i]) && !rtl::CopyFile(oldFolder + names[i], newFolder + names[i], false)) {
            forms::errorBox(failedTransferText(names[i]));
            complete = false;
        }
        setProgress(moveProgress(i, names.size()));
    }
    return complete;
}

void startDataFolderMove() {
    if (forms::TForm* window = dataFolderMoveWindow().window) window->Show();
}

bool transferfiles() {
    RunState& state = run();
    if (state.FolderMoveStarted) return false;
    // Set before the first box opens, so that a further timer tick returns at once instead of
    // starting a second move.
    state.FolderMoveStarted = true;
    const std::string oldFolder = previousDataFolder();
    const std::string location = normaliseDataFolder(startup::settings().dataFolder());

    // The new folder is named by path.dat only once it holds the data: every file copied, or the
    // user kept a folder that already holds a whole set of data files.
    bool moved = false, repoint = false;
    // When the folders are the same, both flags stay false and the files location goes back to the
    // old spelling of the path, without a message.
    const bool same = sameFolder(location, oldFolder);
    if (same) {
        // The same folder by another path: nothing to move.
    } else if (rtl::DirectoryExists(location)) {
        if (forms::MessageDlg("Do you want to copy your existing files to the " + location +
                                  " folder. Please note if you copy the files across to this new location you may "
                                  "overwrite any existing files that are there. If you are unsure please consult the "
                                  "help file.",
                              TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes)
            moved = repoint = transferfiles2(location);
        else
            repoint = holdsRequiredDataFiles(location);
    } else if (forms::MessageDlg("The folder " + location + " does not exist, do you want to create this folder?",
                                 TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes) {
        if (rtl::CreateDir(rtl::ExcludeTrailingPathDelimiter(location)))
            moved = repoint = transferfiles2(location);
        else
            forms::errorBox("Cannot create folder " + location);
    }

    state.DataFolderChanged = false;
    if (repoint) {
        // The location is changed before writepath runs. If the write throws, clearing both flags
        // leads to the last branch below, which puts the old folder back.
        startup::settings().setDataFolder(location);
        try {
            writepath();
        } catch (const rtl::EInOutError& e) {
            forms::errorBox(e.what());
            repoint = moved = false;
        }
    }
    if (repoint && moved)
        forms::MessageDlg("Please note your data files have been copied to '" + location +
                              "' folder. You may want to delete your old files from the '" + oldFolder +
                              "' location.\n\r" + kRestartText,
                          TMsgDlgType::mtWarning, forms::mbOK);
    else if (repoint)
        forms::MessageDlg("Please note the data files of the '" + location +
                              "' folder will be used from now on.\n\r" + kRestartText,
                          TMsgDlgType::mtWarning, forms::mbOK);
    else {
        startup::settings().setDataFolder(oldFolder);
        if (!same)
            forms::MessageDlg("Please note your data files have not been moved. They stay in the '" + oldFolder +
                                  "' folder, which the program goes on using.",
                              TMsgDlgType::mtInformation, forms::mbOK);
    }

    if (const MoveProgressWindow progress = dataFolderMoveWindow(); progress.window) {
        // Every outcome past the first check comes through here, so the timer stops and the bar is
        // back at 0 for a next showing.
        progress.timer->setEnabled(false);
        progress.window->Hide();
        progress.bar->setPosition(0);
    }
    return repoint;
}

}  // namespace startup
