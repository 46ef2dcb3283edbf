/*
 * Keeps copies of the program from changing the same data at once, by lock files that hold one
 * line naming the user and the time. withLock calls takeLock, which tries for the file, polls as
 * the row says and passes a lock still held to settleHeld, where the row's WhenHeld picks a
 * question, a report or a warning. The LockGuard in the result owns the file and deletes it when
 * destroyed, after checking that it is still its own. Locks it fails to delete go into a
 * process-wide list, so that this process can recognise and remove them later.
 */
#include "startup/lock_file.h"

#include "forms/dialogs.h"
#include "forms/toolkit.h"
#include "rtl/clock.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace startup {

namespace {

// The advice texts begin with a blank because they are appended directly to the holder's line,
// which ends in a full stop.
const char* const kJobListAdvice =
    " Please ensure this user has closed their Job dialog box, then press the 'OK' button if this has been"
    " done and you want to update the Job List, otherwise this please press 'Cancel' if you want to read the"
    " Job details only.";
const char* const kJobFileAdvice =
    " Please ensure this user has closed this, then press the 'OK' button if this has been done and you want"
    " to update this Job, otherwise this please press 'Cancel' if you want to discard these changes.";

// lstat looks at the entry itself, so a dangling symbolic link counts as present.
bool pathPresent(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Reads the holder's line; false when the lock is no longer there. A lock that is there but cannot
// be read is a file error, which ends the operation. A failed read of a lock that is there again
// is read anew: the holder may have released it and another copy taken it in between.
bool readHolderLine(const std::string& path, std::string& line) {
    for (int attempt = 1;; ++attempt) {
        try {
            rtl::TextFileReader reader(path);
            line = reader.readLine();
            return true;
        } catch (const rtl::EInOutError&) {
            if (!pathPresent(path)) return false;
            // The third failure on a lock that is still there passes the read error to the caller.
            if (attempt == 3) throw;
        }
    }
}

// One look at a lock: takes it when it is free; otherwise keeps the holder's line. A lock that
// goes away between the two steps is tried again.
bool probe(const std::string& path, const std::string& line, LockTake& take) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Trying to create the file is itself the test for a free lock; checking first and
        // creating afterwards would let another copy in between.
        take.guard = LockGuard::tryTake(path, line);
        if (take.guard.held()) return true;
        // A false answer here means the lock vanished after the failed take, so the loop goes
        // round and tries to take it again.
        if (readHolderLine(path, take.holderLine)) return false;
    }
    return false;
}

// Breaking deletes the holder's lock and takes it in one atomic step; when another copy takes it
// in between, that copy holds it and this one does not.
bool breakAndTake(const std::string& path, const std::string& line, LockTake& take) {
    // A lock that has gone by itself counts as deleted, so no fault is reported for it.
    const bool deleted = !pathPresent(path) || rtl::DeleteFile(path);
    take.guard = LockGuard::tryTake(path, line);
    // The result of tryTake alone decides ownership. The box also appears when the deletion
    // failed, even if the take then succeeded.
    if (!deleted || !take.guard.held()) forms::errorBox(kUnlockFaultText);
    return take.guard.held();
}

// An empty holder line says nothing about who has the lock, so a row with a thing reports an
// access fault instead.
std::string heldText(const LockRow& row, const std::string& holderLine) {
    if (holderLine.empty() && !row.thing.empty()) return lockFaultText(row.thing);
    return holderLine + row.advice;
}

// Decides what a lock that is still held means for the caller. Declined and Fault may let the work
// go on without the lock, as withLock reads them; Refused does not.
LockOutcome settleHeld(const LockRow& row, const std::string& path, const std::string& line, LockTake& take) {
    switch (row.whenHeld) {
        case WhenHeld::Ask: {
            // Nobody is asked and ReadWriteMode stays as it was; passedQuietly lets the caller
            // tell this apart from a user's No.
            if (row.honoursQuiet && run().QuietLocks) {
                take.passedQuietly = true;
                return LockOutcome::Declined;
            }
            if (take.holderLine.empty() && !row.thing.empty()) {
                forms::errorBox(lockFaultText(row.thing));
                return LockOutcome::Fault;
            }
            const int answer = forms::MessageDlg(take.holderLine + row.advice, forms::TMsgDlgType::mtConfirmation,
                                                 forms::mbYes | forms::mbNo);
            // When the user says Yes but the break fails, control falls through and the case is
            // treated as a No, including the change to ReadWriteMode.
            if (answer == forms::mrYes && breakAndTake(path, line, take)) return LockOutcome::Taken;
            if (row.declineClearsReadWriteMode) run().ReadWriteMode = false;
            return LockOutcome::Declined;
        }
        case WhenHeld::ReportAndBreak:
            // The user is informed but has no choice: the lock is broken once the box is closed.
            forms::errorBox(heldText(row, take.holderLine));
            return breakAndTake(path, line, take) ? LockOutcome::Taken : LockOutcome::Refused;
        case WhenHeld::ReportAndDrop:
            forms::errorBox(heldText(row, take.holderLine));
            return LockOutcome::Refused;
        case WhenHeld::Warn:
            // Shows the holder's line without the row's advice and leaves the lock in place.
            forms::MessageDlg(take.holderLine, forms::TMsgDlgType::mtWarning, forms::mbOK);
            return LockOutcome::Refused;
    }
    return LockOutcome::Refused;
}

// The locks this process created and failed to release. A lock is the same file only while the path
// names the same device and inode with the same change time (an inode number freed by a deletion
// may be reused by another copy's new lock) and the file still holds the line written into it.
struct Leftover {
    std::string path;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    // Modification time in nanoseconds, which tells apart two files that were given the same inode
    // number one after the other.
    std::int64_t modifiedNs = 0;
    std::string line;
};

std::vector<Leftover>& leftovers() {
    static std::vector<Leftover> list;
    return list;
}

// While true, release and removeOwnLeftoverLock behave as though the deletion had failed.
bool failReleases = false;

std::int64_t modifiedNs(const struct stat& st) {
    return std::int64_t(st.st_mtim.tv_sec) * 1000000000 + std::int64_t(st.st_mtim.tv_nsec);
}

bool sameFile(const Leftover& l, const struct stat& st) {
    return std::uint64_t(st.st_dev) == l.device && std::uint64_t(st.st_ino) == l.inode && modifiedNs(st) == l.modifiedNs;
}

// The leftover entry for the file now at path, if that file is one.
std::vector<Leftover>::iterator findLeftover(const std::string& path) {
    auto& list = leftovers();
    struct stat st {};
    // Since lstat does not follow links, a symbolic link put at the path is not a regular file
    // here and cannot match.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return list.end();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const Leftover& l) { return l.path == path && sameFile(l, st); });
    if (it == list.end()) return it;
    // The content is read after path, device, inode and time have matched. A file that cannot be
    // read is treated as not ours.
    try {
        rtl::TextFileReader reader(path);
        if (reader.readLine() == it->line) return it;
    } catch (const std::exception&) {}
    return list.end();
}

}  // namespace

bool isOwnLeftoverLock(const std::string& path) { return findLeftover(path) != leftovers().end(); }

bool removeOwnLeftoverLock(const std::string& path) {
    const auto it = findLeftover(path);
    // The order matters: unlink is not reached unless the file was recognised as our own. On
    // failure the entry stays in the list, so a later call can try again.
    if (it == leftovers().end() || failReleases || ::unlink(path.c_str()) != 0) return false;
    leftovers().erase(it);
    return true;
}

void failLockReleasesForTests(bool fail) { failReleases = fail; }

const char* const kUnlockFaultText =
    "There was a fault unlocking this file. Please close down all copies of this software, including others on "
    "the same network.";

// takeLock works on the path it is given and does not look at file, which is there for callers to
// build that path from.
const LockRow kCostSettingsLock{
    .file = "costsettings.lok",
    .what = "Cost/Settings",
    .thing = "cost/settings",
    .advice =
        " Please ensure this user has closed their settings or cost settings dialog box, then press the 'OK'"
        " button if this has been done and you want to change the settings and costs, otherwise this please"
        " press 'Cancel' if you want to read the costs and settings only.",
    .workWithoutLock = true,
};
const LockRow kFolderLock{
    .file = "folder.lok",
    .what = "Folder",
    .thing = "folder file",
    .pauseMs = 50,
    .honoursQuiet = true,
    .advice =
        " Please ensure this user has closed their copy of this software, then press the 'OK' button if this"
        " has been done and you want to change the Folder details, otherwise please press the 'Cancel' button.",
    .workWithoutLock = true,
};
const LockRow kAddressBookReadLock{
    .file = "addressbook.lok",
    .what = "Address Book",
    .thing = "address book",
    .pauseMs = 50,
    .honoursQuiet = true,
    .advice =
        " Please ensure this user has closed their address book dialog box, then press the 'OK' button if this"
        " has been done and you want to change the address book, otherwise this please press 'Cancel' if you"
        " want to read the address details only.",
    .workWithoutLock = true,
};
// Names the same file as the read row above, so reading and saving the address book shut each
// other out. This row does not ask for the work to go on without the lock.
const LockRow kAddressBookSaveLock{
    .file = "addressbook.lok",
    .what = "Address Book",
    .thing = "address book",
    .honoursQuiet = true,
    .advice =
        " Please ensure this user has closed their address book dialog box, then press the 'Ok' button if this"
        " has been done and you want to update the address book, otherwise this please press 'Cancel' if you"
        " want to read the address book only.",
};
// With ReportAndBreak the outcome is Taken or Refused, so the rules for declining do not come into
// play.
const LockRow kJobNumberLock{
    .file = "jobno.lok",
    .what = "Auto Increment",
    .thing = "next available job no.",
    .whenHeld = WhenHeld::ReportAndBreak,
    .advice =
        " This should not normally be locked, please ensure this user has closed their copy of this software,"
        " then press the OK button.",
};
// Shares joblist.lok with the save row below. Declining here leaves ReadWriteMode alone, so the
// run is not turned read-only by this read.
const LockRow kWipListReadLock{
    .file = "joblist.lok",
    .what = "Job List",
    .thing = "Job List",
    .honoursQuiet = true,
    .advice = kJobListAdvice,
    .declineClearsReadWriteMode = false,
    .workWithoutLock = true,
};
const LockRow kJobListSaveLock{
    .file = "joblist.lok",
    .what = "Job List",
    .thing = "Job List",
    .honoursQuiet = true,
    .advice = kJobListAdvice,
};
// Uses joblist3.lok, so it excludes the status row below but not the two rows on joblist.lok.
const LockRow kJobListGridLock{
    .file = "joblist3.lok",
    .what = "Job List",
    .thing = "Job List",
    .pauseMs = 50,
    .honoursQuiet = true,
    .advice =
        " Please ensure this user has closed their Job dialog box, then press the 'OK' button if this has been"
        " done and you want to change the Job details, otherwise this please press 'Cancel' if you want to read"
        " the Job details only.",
    .workWithoutLock = true,
};
const LockRow kJobListStatusLock{
    .file = "joblist3.lok",
    .what = "Job List",
    .polls = 10,
    .whenHeld = WhenHeld::ReportAndDrop,
    .advice =
        " Please ensure this user has finished updating the status on the List of Jobs, before changing the"
        " Status.",
};
// Has no file name of its own; the caller supplies the lock path for the job file concerned.
const LockRow kJobFileSaveLock{
    .what = "Job",
    .thing = "Job file",
    .advice = kJobFileAdvice,
};
const LockRow kJobFileDeleteLock{
    .what = "Job",
    .thing = "Job file",
    .honoursQuiet = true,
    .advice = kJobFileAdvice,
};

// The path serves as the subject of the lock line. With no polls, takeLock makes its first try and
// one probe, then warns without waiting.
LockRow otherFolderLock(const std::string& filePath) {
    return {.what = filePath, .polls = 0, .pauseMs = 0, .whenHeld = WhenHeld::Warn};
}

// This sentence does two jobs: other copies show it to their users, and release compares it with
// the file to tell whether the lock is still its own.
std::string LockLine(const std::string& what, const std::string& user, rtl::TDateTime when) {
    return "The " + what + " file is locked by " + user + " on " + rtl::DateText(when) + " at " +
           rtl::ClockText12(when) + ".";
}

// "next available job no." ends with its own full stop, which ends the sentence as well.
std::string lockFaultText(const std::string& thing) {
    const std::string stop = !thing.empty() && thing.back() == '.' ? "" : ".";
    return "There is a fault with accessing the " + thing + stop + " Please close down all copies of this software.";
}

LockGuard::~LockGuard() { release(); }

LockGuard::LockGuard(LockGuard&& other) noexcept
    : path_(std::move(other.path_)),
      line_(std::move(other.line_)),
      device_(other.device_),
      inode_(other.inode_),
      modifiedNs_(other.modifiedNs_) {
    // A moved-from string need not be empty, and release takes a non-empty path as a lock to
    // delete, so the path is cleared explicitly.
    other.path_.clear();
}

LockGuard& LockGuard::operator=(LockGuard&& other) noexcept {
    if (this != &other) {
        // Gives up the lock already held before taking over the other one; otherwise its file
        // would stay behind with no owner. The self-check keeps a guard assigned to itself from
        // deleting its own lock.
        release();
        path_ = std::move(other.path_);
        line_ = std::move(other.line_);
        device_ = other.device_;
        inode_ = other.inode_;
        modifiedNs_ = other.modifiedNs_;
        other.path_.clear();
    }
    return *this;
}

LockGuard LockGuard::tryTake(const std::string& path, const std::string& line) {
    LockGuard guard;
    // The added line end is not part of line_, which release compares with what readLine returns.
    if (!rtl::createExclusive(path, line + "\r\n")) return guard;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        guard.device_ = std::uint64_t(st.st_dev);
        guard.inode_ = std::uint64_t(st.st_ino);
        guard.modifiedNs_ = modifiedNs(st);
    }
    guard.path_ = path;
    guard.line_ = line;
    return guard;
}

// Deletes the file if device, inode and line still match what tryTake recorded. Where another copy
// has broken this lock and put its own there, that file is left alone.
void LockGuard::release() noexcept {
    if (path_.empty()) return;
    // Clearing path_ before anything else makes a second call, such as the destructor's after an
    // explicit release, do nothing.
    const std::string path = std::move(path_);
    path_.clear();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || std::uint64_t(st.st_dev) != device_ || std::uint64_t(st.st_ino) != inode_)
        return;
    bool released = false;
    try {
        rtl::TextFileReader reader(path);
        // An inode number can be reused after a deletion, so matching numbers are not enough and
        // the text is compared as well.
        if (reader.readLine() != line_) return;
        released = !failReleases && ::unlink(path.c_str()) == 0;
    } catch (const std::exception&) {}
    if (released) return;
    try {
        // Reached when the file is still ours by inode but could not be read or deleted. Adding to
        // the list may itself throw, and this function is noexcept, so the error is swallowed.
        leftovers().push_back({path, device_, inode_, modifiedNs_, line_});
    } catch (const std::exception&) {}
}

LockTake takeLock(const LockRow& row, const std::string& lockPath) {
    // The time is fixed once here, so a lock won after polling or after a question carries the
    // moment the attempt began.
    const std::string line = LockLine(row.what, run().UserName, rtl::Now());
    LockTake take;
    take.guard = LockGuard::tryTake(lockPath, line);
    if (take.guard.held()) {
        take.outcome = LockOutcome::Taken;
        return take;
    }
    for (int poll = 0; poll < row.polls; ++poll) {
        if (probe(lockPath, line, take)) {
            take.outcome = LockOutcome::Taken;
            return take;
        }
        rtl::Sleep(row.pauseMs);
    }
    // The first try above does not read the holder's line, so a row without polls needs this one
    // look for settleHeld to have something to show.
    if (row.polls <= 0 && probe(lockPath, line, take)) {
        take.outcome = LockOutcome::Taken;
        return take;
    }
    take.outcome = settleHeld(row, lockPath, line, take);
    return take;
}

LockOutcome withLock(const LockRow& row, const std::string& lockPath, const std::function<void(bool locked)>& work) {
    // take lives until this function returns, so the lock is held for the whole of work and is
    // released by the guard even when work throws.
    LockTake take = takeLock(row, lockPath);
    if (take.outcome == LockOutcome::Taken) {
        work(true);
        return take.outcome;
    }
    const bool goesOn = take.outcome == LockOutcome::Declined || take.outcome == LockOutcome::Fault;
    // work gets false so that it knows it runs without the lock; a Refused outcome skips it
    // whatever the row says.
    if (goesOn && row.workWithoutLock) work(false);
    return take.outcome;
}

}  // namespace startup
