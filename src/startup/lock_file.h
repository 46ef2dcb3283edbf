#pragma once

#include "rtl/date_time.h"

#include <cstdint>
#include <functional>
#include <string>

// Lock files: several copies of the program, possibly on several computers, take turns on the
// shared files of one data folder through small files whose presence means "in use" and whose one
// line says by whom and since when.
namespace startup {

// What a taker does with a lock still held after its polls.
enum class WhenHeld {
    Ask,             // a Yes/No question: Yes breaks the lock and takes it, No goes on without
    ReportAndBreak,  // an error box, then the lock is broken and taken without asking
    ReportAndDrop,   // an error box; the work is dropped
    Warn,            // a warning box; the caller learns that the file is locked
};

// One row of the table of lock files: everything that differs between the takers. Rows are written
// with designated initialisers, naming only what differs from these defaults.
struct LockRow {
    // The lock file's name in the data folder ("" for locks whose path the caller builds).
    std::string file{};
    // The word of the lock line: "The <what> file is locked by ...".
    std::string what{};
    // The word of the fault message shown for a held lock with an empty line ("" when the row
    // has none).
    std::string thing{};
    int polls = 20;
    int pauseMs = 100;
    // Passes over a held lock without asking while QuietLocks is true.
    bool honoursQuiet = false;
    WhenHeld whenHeld = WhenHeld::Ask;
    // Appended to the holder's line in the question or the box.
    std::string advice{};
    // Declining to break the lock sets ReadWriteMode to false.
    bool declineClearsReadWriteMode = true;
    // Without the lock the work still runs, read-only; otherwise it is dropped.
    bool workWithoutLock = false;
};

// The rows of the program's lock files. Where one file has takers with different parameters,
// each taker has its row.
extern const LockRow kCostSettingsLock;
extern const LockRow kFolderLock;
extern const LockRow kAddressBookReadLock;
extern const LockRow kAddressBookSaveLock;
extern const LockRow kJobNumberLock;
extern const LockRow kWipListReadLock;
extern const LockRow kJobListSaveLock;
extern const LockRow kJobListGridLock;
extern const LockRow kJobListStatusLock;
extern const LockRow kJobFileSaveLock;
extern const LockRow kJobFileDeleteLock;
// The lock beside a file of another folder while it is imported, exported or synchronised; its
// line names the file's full path.
LockRow otherFolderLock(const std::string& filePath);

// "The " + what + " file is locked by " + user + " on d/m/yyyy at h:mmam."
std::string LockLine(const std::string& what, const std::string& user, rtl::TDateTime when);
// "There is a fault with accessing the " + thing + ". Please close down all copies of this software."
std::string lockFaultText(const std::string& thing);
extern const char* const kUnlockFaultText;

// A lock taken by this copy. It is released when the guard goes, on every way out; releasing
// deletes the lock file only while it is still the file this guard created and still holds the
// guard's own line, so a lock that someone else broke and took is never deleted from under them.
class LockGuard {
public:
    LockGuard() = default;
    ~LockGuard();
    LockGuard(LockGuard&& other) noexcept;
    LockGuard& operator=(LockGuard&& other) noexcept;
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;

    // Creates the lock file holding line (ended by CR LF) in one step, only when no file of that
    // name exists. A guard that holds nothing when the file exists; EInOutError for other failures.
    static LockGuard tryTake(const std::string& path, const std::string& line);

    bool held() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    const std::string& line() const { return line_; }
    // Releases now; the guard then holds nothing. Never throws.
    void release() noexcept;

private:
    std::string path_;
    std::string line_;
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
    std::int64_t modifiedNs_ = 0;
};

// Leftovers: a lock whose release failed (the file was still this guard's own, but could not be
// read or deleted) is remembered for the rest of the process by its path, device, inode, time of
// creation and line. Only such a file counts as this copy's leftover; a lock of another copy, even
// one with this user's line written in the same minute, never does.
bool isOwnLeftoverLock(const std::string& path);
// Deletes the lock at path when it is this copy's leftover and forgets it once gone; true when it
// was deleted. Any other lock stays; a failed deletion is kept for the next try and not reported.
bool removeOwnLeftoverLock(const std::string& path);
// Tests only: while set, every release finds its own lock but fails to delete it, as it would in a
// folder that has turned read-only under a program run with full rights.
void failLockReleasesForTests(bool fail);

enum class LockOutcome {
    Taken,     // free at once or during the polls, or broken and taken
    Declined,  // held: the user answered No, a quiet taker passed over it, or breaking it failed
    Fault,     // held with an empty line: the fault message was shown
    Refused,   // held: the row's error or warning box was shown
};

struct LockTake {
    LockOutcome outcome = LockOutcome::Declined;
    LockGuard guard;
    // The holder's line, as last read while polling.
    std::string holderLine;
    // Declined without a word: a quiet taker passed over the held lock while QuietLocks was set.
    // The caller that drops a user's save tells the user.
    bool passedQuietly = false;
};

// Takes the lock at lockPath by the row's rules: one atomic try, then the row's polls, each
// pausing on the program's clock; a lock still held after them is handled as the row says
// (question, box, quiet pass). The line is built from UserName and the current time.
LockTake takeLock(const LockRow& row, const std::string& lockPath);

// Takes the lock, runs the work and releases the lock, also when the work throws. The work gets
// true while it holds the lock, false where the row goes on without it (read-only); a row that
// drops its work without the lock does not run it. Returns what the taking gave.
LockOutcome withLock(const LockRow& row, const std::string& lockPath, const std::function<void(bool locked)>& work);

}  // namespace startup
