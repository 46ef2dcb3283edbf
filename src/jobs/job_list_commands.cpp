/*
 * Carries out the commands of the job list: changing status, moving and renaming folders, deleting
 * jobs, counting folders and opening a job. The list is kept in joblist3.dat, with work in
 * progress also in joblist.dat, and each job has its own file in the data folder. Commands that
 * change the list take joblist3.lok and then joblist.lok, read the data only after that, and write
 * a file back only when its bytes differ. Grid rows are tied to records and files by file name.
 * Status changes and permanent deletion also lock each job file before the first write, and
 * re-read the list at the end.
 */
#include "jobs/job_list_commands.h"

#include "forms/form.h"
#include "jobs/job_price.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/job_file.h"
#include "jobs/job_list_index.h"
#include "jobs/job_list_save.h"
#include "jobs/job_list_view.h"
#include "jobs/job_price.h"
#include "jobs/recent_files.h"
#include "jobs/sample_company.h"
#include "jobs/save_commands.h"
#include "jobs/sheet_view.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/file_helpers.h"
#include "startup/folder_tree.h"
#include "startup/lock_file.h"
#include "startup/main_window_view.h"
#include "startup/run_flags_view.h"
#include "startup/run_state.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

namespace jobs {
namespace {

// The position in this table is the status code, so the order must stay: updatestatus treats 0 as
// work in progress and takes jobs with other codes out of joblist.dat. Each row holds the
// differing texts that the grid, the list record and the job file use for the same status.
const JobStatusTexts kStatuses[] = {
    {"WIP", "Yes", "Work in Progress", " to Work in Progress?"},
    {"Done", "No", "Done", " to Done?"},
    {"Invoiced", "Invoiced", "Invoiced", " to Invoiced?"},
    {"Paid", "Paid", "Paid", " to Paid?"},
};

// joblist3.lok for the folder commands and the permanent deletion: the status change's polls and
// box, with advice that fits any change of the list.
const startup::LockRow kListChangeLock = [] {
    startup::LockRow row = startup::kJobListStatusLock;
    row.advice = " Please ensure this user has finished updating the List of Jobs, before changing it.";
    return row;
}();
// joblist.lok after joblist3.lok: waited for as the save waits, with its question; declining
// leaves the run's read-write state alone, since no editor opens from here.
const startup::LockRow kListWipLock = [] {
    startup::LockRow row = startup::kJobListSaveLock;
    row.honoursQuiet = false;
    row.declineClearsReadWriteMode = false;
    return row;
}();
// The permanent deletion's own questions for joblist.lok and the jobs' locks.
const startup::LockRow kDeleteWipLock{
    .file = "joblist.lok",
    .what = "Job List",
    .thing = "Job List",
    .advice =
        " Please ensure this user has closed their Job dialog box, then press the 'OK' button if this has been"
        " done and you want to update the Job List, otherwise this please press 'Cancel'.",
};
// No file name is set, because the lock's path differs for each job and is passed to takeLock by
// deletefiles.
const startup::LockRow kDeleteJobLock{
    .what = "Job",
    .thing = "Job file",
    .advice =
        " Please ensure this user has closed this, then press the 'OK' button if this has been done and you"
        " want to delete this Job, otherwise this please press 'Cancel' if you want to keep this file.",
};

std::string dataPath(const char* name) { return startup::run().DataFolder + name; }
std::string listPath() { return dataPath("joblist3.dat"); }
std::string wipPath() { return dataPath("joblist.dat"); }

// joblist3.lok, then joblist.lok; released when the value goes.
struct ListLocks {
    // Members are destroyed in reverse order, so joblist.lok is released before joblist3.lok.
    startup::LockTake grid, wip;
};

// The commands here that need both locks get them through this function, so they share one order
// and two users cannot each hold one lock while waiting for the other. If the second is refused,
// the first is released as the local value goes.
std::optional<ListLocks> takeListLocks(const startup::LockRow& gridRow, const startup::LockRow& wipRow) {
    ListLocks locks;
    locks.grid = startup::takeLock(gridRow, dataPath("joblist3.lok"));
    if (locks.grid.outcome != startup::LockOutcome::Taken) return std::nullopt;
    enableWipOk();
    locks.wip = startup::takeLock(wipRow, dataPath("joblist.lok"));
    if (locks.wip.outcome != startup::LockOutcome::Taken) return std::nullopt;
    return locks;
}

void writeIfChanged(const std::string& path, const std::string& before, const std::string& after) {
    if (after != before) rtl::writeWholeFile(path, after);
}

// Rewrites joblist3.dat by change under the list locks; false when they were not taken.
template <class Change>
bool changeList(Change&& change) {
    // The list is read only after the locks are held, so the change works on what other users
    // wrote last. The answer is true even when the change altered nothing; false means that
    // nothing was read or written.
    const std::optional<ListLocks> locks = takeListLocks(kListChangeLock, kListWipLock);
    if (!locks) return false;
    const JobListFile list = JobListFile::read();
    writeIfChanged(listPath(), list.bytes(), change(list));
    return true;
}

bool regularFile(const std::string& path) {
    struct stat st {};
    // lstat looks at the entry itself, so a symbolic link is not a regular file here even when it
    // leads to one.
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The data folder's job file of a stored path's file name, or "" when that name is no ".pjf" name.
std::string dataFolderJobFile(std::string_view storedPath) {
    const std::string name(storedFileName(storedPath));
    // The name needs at least one character before ".pjf", and the ending must be in small
    // letters. The folder part of the stored path is dropped, so the answer lies directly in the
    // current data folder.
    if (name.size() <= 4 || name.substr(name.size() - 4) != ".pjf") return {};
    return startup::run().DataFolder + name;
}

}  // namespace

// Codes outside the table are pulled to its ends: -1 gives the first row and 7 gives "Paid".
const JobStatusTexts& jobStatus(int code) { return kStatuses[std::clamp(code, 0, 3)]; }

std::string withStatusLine(const std::string& bytes, const std::string& status) {
    constexpr int kStatusLine = 8;
    std::string text = bytes;
    // Cut first, so that lines added to a short file do not end up behind the point where reading
    // stops.
    rtl::cutAtEndOfFile(text);
    std::size_t pos = 0, begin = 0;
    int line = 0;
    while (line < kStatusLine && pos < text.size()) {
        begin = pos;
        const std::string_view value = rtl::nextDataLine(text, pos);
        // Only the value is exchanged; the line's own ending is part of the rest and stays as it
        // was.
        if (++line == kStatusLine) return text.substr(0, begin) + status + text.substr(begin + value.size());
    }
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += "\r\n";
    for (; line < kStatusLine - 1; ++line) text += "\r\n";
    return text + status + "\r\n";
}

std::string dataFolderFile(const std::string& fileNameCell) {
    // Two passes, because one pass only halves a run of backslashes: four become two and then one.
    // The cell's folder is then dropped in favour of the current data folder.
    std::string name = rtl::StringReplaceAll(fileNameCell, "\\\\", "\\");
    name = rtl::StringReplaceAll(name, "\\\\", "\\");
    return startup::run().DataFolder + rtl::ExtractFileName(name);
}

std::vector<int> selectedRows(const forms::TStringGrid& grid) {
    std::vector<int> rows;
    const forms::TRect s = grid.Selection();
    // Row 0 is left out even when the selection covers it, and a selection reaching past the last
    // row is cut off there. A selection from 0 to 2 gives rows 1 and 2.
    for (int r = std::max(s.Top, 1); r <= s.Bottom && r < grid.RowCount(); ++r) rows.push_back(r);
    return rows;
}

bool rl(const std::string& oldName, const std::string& newName) {
    return changeList([&](const JobListFile& list) { return renameFolderRecords(list, oldName, newName); });
}

FileNames selectedFileNames(const forms::TStringGrid& grid) {
    FileNames names;
    for (const int r : selectedRows(grid))
        names.insert(rtl::ExtractFileName(dataFolderFile(grid.Cells(kFileNameColumn, r))));
    return names;
}

// The names are collected before the locks are asked for, so the set of files is fixed while the
// user may be waiting.
bool moveRecordsToFolder(const forms::TStringGrid& grid, const std::string& source, const std::string& target) {
    return moveRecordsToFolder(selectedFileNames(grid), source, target);
}

bool moveRecordsToFolder(const FileNames& files, const std::string& source, const std::string& target) {
    return changeList([&](const JobListFile& list) { return moveRecords(list, source, files, target); });
}

// The records go first, under the list locks, and their stored paths are collected on the way. The
// files are deleted after those locks are released. A false answer means the locks were refused
// and no file was touched; a file that cannot be deleted brings a warning but does not change the
// answer.
bool emptyDeletedFolder() {
    std::vector<std::string> paths;
    if (!changeList(
            [&](const JobListFile& list) { return removeFolderRecords(list, startup::kDeletedFolder, &paths); }))
        return false;
    std::vector<std::string> deleted;
    for (const std::string& stored : paths) {
        const std::string file = dataFolderJobFile(stored);
        // A path without a ".pjf" name, a missing file, a link and a failed deletion all end in
        // the same warning. Only files really deleted are taken off the recent files.
        if (!file.empty() && regularFile(file) && rtl::DeleteFile(file)) {
            deleted.push_back(file);
            continue;
        }
        forms::MessageDlg(
            "Please note the file " + stored + " could not be deleted as it did not exist or there was a file error",
            forms::TMsgDlgType::mtWarning, forms::mbOK);
    }
    forgetRecentFiles(deleted);
    return true;
}

namespace {

// Counts the record into quotes and jobs ("Both" is both); true when it is a job.
bool countKind(std::string_view kind, int& quotes, int& jobs) {
    const bool both = kind == "Both";
    if (kind == "Quote" || both) ++quotes;
    if (kind != "Job" && !both) return false;
    ++jobs;
    return true;
}

}  // namespace

FolderCounts folderCounts(const std::vector<std::string>& folders) {
    FolderCounts counts;
    JobListFile::readExisting().forEachRecord([&](const JobListFile::Record& r) {
        if (r.lines[0].empty() || r.lines[0] == "#") return false;
        if (r.lines[4] == HiddenSampleCompany) return true;
        for (const std::string& folder : folders)
            if (recordInFolder(r.lines[9], folder)) {
                countKind(r.lines[7], counts.quotes, counts.jobs);
                // Stops at the first matching folder, so a record counts once even if the list
                // names its folder twice.
                break;
            }
        return true;
    });
    return counts;
}

FolderTotals folderTotals(const std::string& folder) {
    FolderTotals totals;
    JobListFile::readExisting().forEachRecord([&](const JobListFile::Record& r) {
        if (r.lines[0].empty() || r.lines[0] == "#") return false;
        if (!recordInFolder(r.lines[9], folder) || r.lines[4] == HiddenSampleCompany) return true;
        ++totals.files;
        // Records that are not jobs stop here: they count as files, and as quotes where that is
        // their kind, but add no cost.
        if (!countKind(r.lines[7], totals.quotes, totals.jobs)) return true;
        const std::string file = dataFolderJobFile(recordFolderOf(r.lines[9]).path);
        // A job without a usable file marks the totals as incomplete and the walk goes on. It is
        // already in the job count, so cost can cover fewer jobs than that count shows.
        if (file.empty() || !regularFile(file) || !startup::fileexists2(file)) {
            totals.readFault = true;
            return true;
        }
        totals.cost += readJobPrice(file).value_or(0);
        return true;
    });
    return totals;
}

// Changes the list held in memory, not the files on disk. The row is the top one of the selection,
// and each index entry with that path gets the new grid text.
void alterjobs(const forms::TStringGrid& grid, int code) {
    const std::string file = dataFolderFile(grid.Cells(kFileNameColumn, grid.Selection().Top));
    JobListIndex& index = mainJobList().index;
    forgetJobListSource();
    for (std::size_t k = 0; k < index.size(); ++k)
        if (index.FilePath[k] == file) index.Status[k] = jobStatus(code).grid;
}

void updatestatus(forms::TStringGrid& grid, int code) {
    const JobStatusTexts& status = jobStatus(code);
    // The rows are fixed before any lock question can appear, and the same rows serve the locking
    // and the grid update.
    const std::vector<int> rows = selectedRows(grid);
    {
        const std::optional<ListLocks> locks = takeListLocks(startup::kJobListStatusLock, kListWipLock);
        if (!locks) return;
        // Each job file is rewritten under its own lock; a job another user keeps open stays as it is.
        std::vector<startup::LockTake> jobLocks;
        std::vector<std::string> files;
        for (const int r : rows) {
            const std::string file = dataFolderFile(grid.Cells(kFileNameColumn, r));
            // A row whose file is missing needs no lock and no rewrite, but its list record still
            // gets the new status, because the names further down come from the whole selection.
            if (!startup::fileexists2(file)) continue;
            startup::LockTake lock = startup::takeLock(startup::kJobFileSaveLock, jobFileLockPath(file));
            if (lock.outcome != startup::LockOutcome::Taken) {
                forms::MessageDlg("The Status of Job No. " + grid.Cells(kJobNoColumn, r) +
                                      " has not been changed, as its Job file is in use.",
                                  forms::TMsgDlgType::mtWarning, forms::mbOK);
                // Nothing has been written yet, so one job in use leaves the whole selection
                // unchanged. The locks taken so far are released on the way out.
                return;
            }
            jobLocks.push_back(std::move(lock));
            files.push_back(file);
        }

        for (const int r : rows) grid.setCells(kStatusColumn, r, status.grid);
        alterjobs(grid, code);

        const FileNames names = selectedFileNames(grid);
        // A job that leaves work in progress is taken out of joblist.dat. Setting code 0 leaves
        // that file alone and adds no record to it.
        if (code != 0 && rtl::FileExists(wipPath())) {
            const std::string before = rtl::readWholeFile(wipPath());
            writeIfChanged(wipPath(), before, removeWipRecords(before, names));
        }
        const JobListFile list = JobListFile::read();
        std::string after = list.bytes();
        // Each result is the input for the next name, so the changes add up in memory and
        // joblist3.dat is written at most once.
        for (const std::string& name : names) after = setRecordStatus(JobListFile(after), name, status.listLine);
        writeIfChanged(listPath(), list.bytes(), after);
        for (const std::string& file : files) {
            const std::string before = rtl::readWholeFile(file);
            writeIfChanged(file, before, withStatusLine(before, status.fileLine));
        }
    }
    // Stands outside the block so that the locks are gone by now; the re-read takes joblist3.lok
    // itself.
    joblistread4();
}

void deletefiles(forms::TStringGrid& grid) {
    startup::RunState& state = startup::run();
    // Both flags belong to the whole run and are not put back afterwards.
    state.QuietLocks = false;
    state.ReadWriteMode = true;
    const std::vector<int> rows = selectedRows(grid);
    {
        // Not const like the locks elsewhere, because the joblist3.lok guard is released early,
        // before the re-read.
        std::optional<ListLocks> locks = takeListLocks(kListChangeLock, kDeleteWipLock);
        if (!locks) return;
        std::vector<startup::LockTake> jobLocks;
        for (const int r : rows) {
            const std::string file = dataFolderFile(grid.Cells(kFileNameColumn, r));
            // The lock is taken whether or not the file exists, so jobLocks has one entry for each
            // row and the loop below can use the same index for both. A refusal returns before any
            // file is deleted.
            startup::LockTake lock = startup::takeLock(kDeleteJobLock, jobFileLockPath(file));
            if (lock.outcome != startup::LockOutcome::Taken) return;
            jobLocks.push_back(std::move(lock));
        }
        // The job's own lock goes with its file: released first, then the file deleted.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string file = dataFolderFile(grid.Cells(kFileNameColumn, rows[i]));
            jobLocks[i].guard.release();
            if (rtl::FileExists(file)) rtl::DeleteFile(file);
        }
        const FileNames names = selectedFileNames(grid);
        const JobListFile list = JobListFile::read();
        std::size_t removed = 0;
        const std::string after = removeRecordsOfFiles(list, names, &removed);
        // When joblist3.dat has no record of these files, neither list is written, and joblist.dat
        // is not even read.
        if (removed != 0) {
            writeIfChanged(listPath(), list.bytes(), after);
            if (rtl::FileExists(wipPath())) {
                const std::string before = rtl::readWholeFile(wipPath());
                writeIfChanged(wipPath(), before, removeWipRecords(before, names));
            }
        }
        // The re-read waits for joblist3.lok; joblist.lok is held until it is done.
        locks->grid.guard.release();
        joblistread4();
    }
}

bool openFromList(const std::string& fileNameCell) {
    if (startup::runFlags().JobSheetModified) {
        const int answer = forms::MessageDlg("Do you want to save the existing Job Sheet?",
                                             forms::TMsgDlgType::mtConfirmation, forms::mbYesNoCancel);
        // Yes goes on only if the save succeeds, No goes on without saving, and Cancel or any
        // other answer leaves the open sheet in place.
        if (answer == forms::mrYes && !startup::saveroutine()) return false;
        if (answer != forms::mrYes && answer != forms::mrNo) return false;
    }
    const std::string file = dataFolderFile(fileNameCell);
    if (!startup::fileexists2(file)) {
        forms::MessageDlg("The file \"" + file + "\" could not be found", forms::TMsgDlgType::mtError, forms::mbOK);
        return false;
    }
    // OpenFile3 has no parameter, so the path is handed over through this shared value and must be
    // set before the call.
    startup::openFileName() = file;
    if (!OpenFile3()) return false;
    // The sheet is marked as open and shown only after OpenFile3 has succeeded; on failure these
    // flags keep their earlier state.
    SheetView::setNewSheet(false);
    startup::runFlags().JobSheetOpen = true;
    SheetView::window().Show();
    return true;
}

}  // namespace jobs
