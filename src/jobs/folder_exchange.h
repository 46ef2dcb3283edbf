#pragma once

#include <set>
#include <string>
#include <vector>

// The exchange of job files, job lists and settings files between the data folder and another
// folder (a backup, a removable drive, another installation's data folder). The exchange window's
// caption selects the mode; files are copied newer-only (job modes and synchronising) or after a
// question (settings modes), each under a lock beside the destination; the job-list modes then
// merge the two job lists and rebuild them from the job files.
namespace jobs {

enum class ExchangeMode { ImportJobs, ExportJobs, ImportSettings, ExportSettings, Synchronize };

// The mode of the exchange window's caption; an unknown caption reads as importing jobs.
ExchangeMode exchangeModeOf(const std::string& caption);

// The next job number, the job lists, their scratch copies, the path files and the lock files stay
// where they are.
bool neverTransferred(const std::string& name);

// The lock beside a file: its path less the last four characters, then ".lok"; costs.dat and
// settings.dat share costsettings.lok, folders.dat uses folder.lok.
std::string exchangeLockPath(const std::string& path);

// "d/m/yyyy hh:mm:ss", as the settings question shows a file's modification time.
std::string exchangeTimeText(double when);

// The last-write time of the file as a local date and time, to the two seconds that a file date
// holds; 0 when the path does not exist or names a folder.
double FileLastModified2(const std::string& path);

// True when other names the data folder: the same folder by its canonical path, or one whose
// path differs from it only in letter case.
bool sameExchangeFolder(const std::string& other, const std::string& dataFolder);

struct TransferOutcome {
    // A destination lock was held by someone else.
    bool locked = false;
    // Names copied; names whose destination stayed (not newer, or the user kept it); names whose
    // lock was held; names whose copy failed. Each in the order of the file list.
    std::vector<std::string> copied, kept, held;
    std::vector<std::string> failed;
    // Names not copied because their lock was held or their copy failed: the backward transfer
    // leaves them alone too.
    std::set<std::string> skipped;
};

// The file transfer: every name of the file list copied from one folder to the other by the
// mode's rules. backward copies the other folder's files into the data folder by the forward
// rules, passing over the names in skip.
TransferOutcome transferFiles(ExchangeMode mode, const std::vector<std::string>& names, const std::string& from,
                              const std::string& to, const std::set<std::string>& skip = {});

// TForm55.buttondo: the transfer of the window's file list in the mode's direction.
TransferOutcome buttondo();

// The final message of a mode. A settings mode that left files out names the files it copied and
// those it did not, with the reason.
std::string exchangeMessage(ExchangeMode mode, const TransferOutcome& outcome, bool exception);

// TForm55.Button1Click: the whole action of the window's mode, ending with its final message.
// False when nothing was done (the folder is the data folder itself).
bool exchangeAction();

}  // namespace jobs
