/*
 * Copies job or settings files between the data folder and another folder, then brings the job
 * lists into line. The command's caption fixes the mode, and the mode fixes the direction, the
 * rule for replacing an existing file and what happens to the lists. Each file is copied under a
 * lock at its destination, and its fate is recorded in a TransferOutcome, from which the failure
 * reports and the closing message are made. Job lists are not copied: they are merged in memory
 * and rebuilt after the copying. A synchronization adds a second pass in the opposite direction.
 */
#include "jobs/folder_exchange.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/form.h"
#include "forms/std_controls.h"
#include "jobs/job_list_merge.h"
#include "jobs/job_list_rebuild.h"
#include "jobs/tool_windows_view.h"
#include "rtl/date_time.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/data_folder_move.h"
#include "startup/lock_file.h"
#include "startup/run_state.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace jobs {

namespace {

using forms::TMsgDlgType;

// The job lists are here because exchangeAction merges and rebuilds them; a plain copy would
// replace one folder's list with the other's. Names are compared exactly, letter case included.
const char* const kNeverTransferred[] = {"joblist3_temp.dat",   "joblist3temp.dat", "joblisttemp.dat",
                                         "joblist3dirread.dat", "jobnofile.dat",    "joblistlock.dat",
                                         "joblistdirread.dat",  "joblist3.dat",     "joblist.dat"};

const char* const kUnchangedNote =
    "Please note the settings for the incremental no. && directory location are not changed.";

bool isImport(ExchangeMode mode) { return mode == ExchangeMode::ImportJobs || mode == ExchangeMode::ImportSettings; }
bool isSettings(ExchangeMode mode) {
    return mode == ExchangeMode::ImportSettings || mode == ExchangeMode::ExportSettings;
}

// The closing delimiter lets callers append a file name directly.
std::string otherFolder() { return rtl::IncludeTrailingPathDelimiter(exchangeOtherFolder()); }
std::string dataFolder() { return startup::run().DataFolder; }

void showStep(const std::string& caption) {
    const ProgressWindow progress = exchangeProgressWindow();
    if (!progress.window) return;
    progress.window->setCaption(caption);
    progress.bar->setPosition(0);
    // Painted at once, because the copying and merging that follow run inside the same call.
    if (forms::Application) forms::Application->ProcessPaintEvents();
}

void showExchangeProgress(bool shown) {
    const ProgressWindow progress = exchangeProgressWindow();
    if (!progress.window) return;
    if (shown)
        progress.window->Show();
    else
        progress.window->Hide();
}

void showProgress(int position) {
    const ProgressWindow progress = exchangeProgressWindow();
    // Repeated reports of the same position return here, which spares a repaint for each.
    if (!progress.bar || progress.bar->Position() == position) return;
    progress.bar->setPosition(position);
    if (forms::Application) forms::Application->ProcessPaintEvents();
}

int transferProgress(std::size_t index, std::size_t count) {
    // Five files give 0, 25, 50, 75 and 100. A single file gives 0, since count - 1 would make the
    // divisor zero.
    return count <= 1 ? 0 : static_cast<int>(index * 100 / (count - 1));
}

// The settings modes ask before replacing a file the destination already has.
bool replaceConfirmed(ExchangeMode mode, const std::string& source, const std::string& destination) {
    // Only the two settings modes reach this, and only for a destination that exists. The question
    // shows the destination's time first, then that of the file to replace it.
    const std::string way = mode == ExchangeMode::ImportSettings ? "imported" : "exported";
    return forms::MessageDlg("The file '" + destination +
                                 "' already exists.\n\r\n\rWould you want to replace the "
                                 "existing file\n\r\n\rmodified: " +
                                 exchangeTimeText(FileLastModified2(destination)) + "\n\r\n\rwith this " +
                                 way +
                                 " file?\n\r\n\rmodified: " + exchangeTimeText(FileLastModified2(source)),
                             TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes;
}

std::string listOf(const std::string& folder) {
    // A missing list and one that cannot be read both come back as an empty text, so the merge
    // goes on with the other list alone.
    try {
        if (rtl::FileExists(folder + "joblist3.dat")) return rtl::readWholeFile(folder + "joblist3.dat");
    } catch (const rtl::EInOutError&) {}
    return {};
}

// localIsFirst tells the merge which of the two texts is this data folder's list, so it must
// change together with the order of the arguments.
std::string mergeWithProgress(const std::string& first, const std::string& second, bool localIsFirst) {
    std::string step;
    return mergeJobLists(first, second, localIsFirst, [&step](const char* name, int percent) {
        // A new step name changes the caption and sets the bar back to 0; further reports of the
        // same step only move the bar.
        if (step != name) showStep(step = name);
        showProgress(percent);
    });
}

std::string finalMessage(ExchangeMode mode, bool exception) {
    const char* verb = mode == ExchangeMode::Synchronize ? "synchronized" : isImport(mode) ? "imported" : "exported";
    const std::string text = std::string("The files have been successfully ") + verb;
    const std::string except = exception ? ", with the exception of the file(s) that were locked" : "";
    if (mode == ExchangeMode::ImportJobs || mode == ExchangeMode::ExportSettings)
        return text + except + ".\n\r\n\r" + kUnchangedNote;
    return text + except;
}

// "a.dat, b.dat (reason)" for the names of one outcome.
void listNames(std::string& text, const std::vector<std::string>& names, const char* reason) {
    // Appends to what is there, so that several outcomes can be joined in one text, each name with
    // its own reason.
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name + reason;
}

// Which settings files went across and which did not, for a transfer that left some out.
std::string settingsMessage(ExchangeMode mode, const TransferOutcome& outcome) {
    const char* verb = isImport(mode) ? "imported" : "exported";
    // Names that neverTransferred holds back are in none of the outcome's lists and so are not
    // mentioned. The caller comes here only with something left out, so `left` is not empty.
    std::string copied, left;
    listNames(copied, outcome.copied, "");
    listNames(left, outcome.kept, " (the existing file was kept)");
    listNames(left, outcome.held, " (locked by another user)");
    listNames(left, outcome.failed, " (the copy failed)");
    std::string text = copied.empty() ? std::string("No files have been ") + verb + "."
                                      : std::string("These files have been ") + verb + ": " + copied;
    text += std::string("\n\r\n\rThese files have not been ") + verb + ": " + left;
    return mode == ExchangeMode::ExportSettings ? text + "\n\r\n\r" + kUnchangedNote : text;
}

// `folder` is the destination of the pass, so the paths shown are those that were not written.
void reportFailures(const std::string& folder, const std::vector<std::string>& failed) {
    if (failed.empty()) return;
    std::string text = "These files never copied:";
    for (const std::string& name : failed) text += "\n\r" + folder + name;
    forms::MessageDlg(text, TMsgDlgType::mtError, forms::mbOK);
}

}  // namespace

ExchangeMode exchangeModeOf(const std::string& caption) {
    if (caption == "Export Quote/Job Files To Another Location") return ExchangeMode::ExportJobs;
    if (caption == "Import All Settings From Another Location") return ExchangeMode::ImportSettings;
    if (caption == "Export All Settings To Another Location") return ExchangeMode::ExportSettings;
    if (caption == "Synchronize Jobs, Quotes & Settings") return ExchangeMode::Synchronize;
    // Captions are matched exactly and anything else means importing jobs, so a command whose
    // caption is reworded must be changed here as well.
    return ExchangeMode::ImportJobs;
}

bool neverTransferred(const std::string& name) {
    for (const char* fixed : kNeverTransferred)
        if (name == fixed) return true;
    // The endings catch whole families of files: a name that merely ends in "path.dat" stays
    // behind, as do lock files and scratch files.
    return name.ends_with("path.dat") || name.ends_with(".lok") || rtl::isScratchFileName(name);
}

std::string exchangeLockPath(const std::string& path) {
    const std::string folder = rtl::ExtractFilePath(path);
    // The costs and the settings share one lock, so holding it for either file keeps the other
    // from being taken too.
    if (path.ends_with("/costs.dat") || path.ends_with("/settings.dat")) return folder + "costsettings.lok";
    if (path.ends_with("folders.dat")) return folder + "folder.lok";
    // Otherwise the last four characters, taken to be the extension, are swapped: "customers.dat"
    // is locked by "customers.lok".
    return path.substr(0, path.size() < 4 ? 0 : path.size() - 4) + ".lok";
}

double FileLastModified2(const std::string& path) {
    const std::int64_t ms = rtl::FileAgeMs(path);
    // A file without a readable age counts as 0.0, so as a source it is not newer than a
    // destination with a later time.
    return ms < 0 ? 0.0 : rtl::MsToDateTime(ms);
}

std::string exchangeTimeText(double when) {
    char clock[16];
    std::snprintf(clock, sizeof clock, " %02d:%02d:%02d", rtl::HourOf(when), rtl::MinuteOf(when), rtl::SecondOf(when));
    return rtl::DateText(when) + clock;
}

bool sameExchangeFolder(const std::string& other, const std::string& data) {
    if (startup::sameFolder(other, data)) return true;
    std::error_code error;
    const auto canonical = [&error](const std::string& path) {
        // Resolving both paths finds a folder reached through a link or through "..", which the
        // comparison above may not. Where resolving fails, the path as written is used. Lower case
        // makes names that differ only in case count as the same folder.
        const std::filesystem::path p =
            std::filesystem::weakly_canonical(rtl::ExcludeTrailingPathDelimiter(path), error);
        return rtl::LowerCase(error ? rtl::ExcludeTrailingPathDelimiter(path) : p.string());
    };
    return canonical(other) == canonical(data);
}

// Runs through the names once, and one file's trouble does not stop the rest. Held and failed
// files also enter `skipped`, which a synchronization passes to its backward pass as `skip`. Kept
// files do not, since the other folder's newer copy is just what that pass has to fetch.
TransferOutcome transferFiles(ExchangeMode mode, const std::vector<std::string>& names, const std::string& from,
                              const std::string& to, const std::set<std::string>& skip) {
    TransferOutcome outcome;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        showProgress(transferProgress(i, names.size()));
        if (neverTransferred(name) || skip.contains(name)) continue;
        const std::string source = from + name, destination = to + name;
        // Declared inside the loop, so it lives through the age check, the question to the user
        // and the copy of this one file.
        startup::LockTake lock;
        try {
            // The lock comes before the look at the destination, so that the decision to replace
            // is made on a file that other lock holders are not writing.
            lock = startup::takeLock(startup::otherFolderLock(destination), exchangeLockPath(destination));
        } catch (const rtl::EInOutError&) {
            outcome.failed.push_back(name);
            outcome.skipped.insert(name);
            continue;
        }
        if (lock.outcome != startup::LockOutcome::Taken) {
            outcome.locked = true;
            outcome.held.push_back(name);
            outcome.skipped.insert(name);
            continue;
        }
        if (rtl::FileExists(destination)) {
            // Job files are replaced only by a strictly newer source; equal times keep the
            // existing file.
            const bool replace = isSettings(mode) ? replaceConfirmed(mode, source, destination)
                                                  : FileLastModified2(source) > FileLastModified2(destination);
            if (!replace) {
                outcome.kept.push_back(name);
                continue;
            }
        }
        if (rtl::CopyFile(source, destination, false)) {
            outcome.copied.push_back(name);
        } else {
            outcome.failed.push_back(name);
            outcome.skipped.insert(name);
        }
    }
    return outcome;
}

// The first pass for all modes. Synchronize is not an import, so it copies from the data folder to
// the other one here.
TransferOutcome buttondo() {
    const ExchangeMode mode = exchangeModeOf(exchangeCommandCaption());
    const std::string from = isImport(mode) ? otherFolder() : dataFolder();
    const std::string to = isImport(mode) ? dataFolder() : otherFolder();
    return transferFiles(mode, rtl::ListFiles(from, exchangeFileList().Mask()), from, to);
}

bool exchangeAction() {
    const ExchangeMode mode = exchangeModeOf(exchangeCommandCaption());
    const std::string other = otherFolder(), data = dataFolder();
    // Checked before anything is shown or copied: with one folder on both sides, files would be
    // copied onto themselves and a list merged with itself.
    if (sameExchangeFolder(other, data)) {
        forms::MessageDlg("The directory you have specified \"" + data +
                              "\" is the same as your current working directory.\n\rThis directory needs to be "
                              "different to perform this operation.",
                          TMsgDlgType::mtError, forms::mbOK);
        return false;
    }
    showStep("Transferring Files");
    showExchangeProgress(true);
    TransferOutcome outcome = buttondo();
    reportFailures(isImport(mode) ? data : other, outcome.failed);
    // Locked and failed files count as exceptions; files kept because they were not older do not.
    bool exception = outcome.locked || !outcome.failed.empty();

    switch (mode) {
        case ExchangeMode::ImportSettings:
        case ExchangeMode::ExportSettings:
            break;
        case ExchangeMode::ImportJobs: {
            // Without a list in the other folder the local list alone keeps the jobs' folders.
            if (rtl::FileExists(other + "joblist3.dat")) {
                // The other folder's list goes first here, hence the false; the export and the
                // synchronization put the local list first and pass true.
                const std::string merged = mergeWithProgress(listOf(other), listOf(data), false);
                showExchangeProgress(false);
                jlistredraw("l", &merged);
            } else {
                showExchangeProgress(false);
                jlistredraw("l");
            }
            break;
        }
        case ExchangeMode::ExportJobs: {
            const std::string merged = mergeWithProgress(listOf(data), listOf(other), true);
            showExchangeProgress(false);
            // "r" where the import passes "l": the rebuilt list belongs to the folder that
            // received the files.
            jlistredraw("r", &merged);
            break;
        }
        case ExchangeMode::Synchronize: {
            // Merged once, before either list is rebuilt, so that both rebuilds below start from
            // the same text.
            const std::string merged = mergeWithProgress(listOf(data), listOf(other), true);
            // Backwards by the forward rules: newer files only, each under its lock, and nothing the
            // forward pass left alone because its lock was held or its copy failed.
            showStep("Transferring Files Backwards");
            exchangeFileList().setMask("*.*");
            const TransferOutcome back =
                transferFiles(mode, rtl::ListFiles(other, "*.*"), other, data, outcome.skipped);
            reportFailures(data, back.failed);
            exception = exception || back.locked || !back.failed.empty();
            showExchangeProgress(false);
            // Both folders now hold the same job files: each folder's lists are rebuilt from its own
            // files with the merged folders, so both hold the same job list.
            if (jlistredraw("r", &merged)) jlistredraw("l", &merged, false);
            break;
        }
    }
    // The settings modes have not hidden the window yet; for the others this repeats a hide
    // already done. It has to be gone before the closing message appears.
    showExchangeProgress(false);
    forms::MessageDlg(exchangeMessage(mode, outcome, exception), TMsgDlgType::mtInformation, forms::mbOK);
    // True means the exchange was carried out, even if some files were locked or failed; only the
    // refusal of identical folders returns false.
    return true;
}

std::string exchangeMessage(ExchangeMode mode, const TransferOutcome& outcome, bool exception) {
    // A kept file counts here for the settings modes, where the user declined it. For job files it
    // is an ordinary result and leaves the closing message as it is.
    const bool leftOut = !outcome.kept.empty() || !outcome.held.empty() || !outcome.failed.empty();
    if (isSettings(mode) && leftOut) return settingsMessage(mode, outcome);
    return finalMessage(mode, exception);
}

}  // namespace jobs
