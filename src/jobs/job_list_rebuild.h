#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Rebuilding the job list joblist3.dat and the work-in-progress list joblist.dat of a folder from
// its job files. Both lists are built whole in memory and then replace the old files atomically
// while joblist3.lok and then joblist.lok of the folder are held, so a crash or an error half-way
// leaves the old lists whole. Only each job's folder (line 10 of its old record) is carried over;
// every other line comes from the job file itself.
namespace jobs {

// The lines of a job file's head that the lists and the job-details export read: lines 1 to 240,
// a line past the end of a short file read as empty.
class JobFileHead {
public:
    static constexpr std::size_t kLines = 240;
    // The head of these bytes, read by the data-file line rule.
    explicit JobFileHead(std::string_view bytes);
    // Line n (1-based, up to kLines).
    const std::string& line(std::size_t n) const { return lines_[n - 1]; }
    // "None", "Quote", "Job" or "Both": which of the presence lines 229-234 (quote items) and
    // 235-240 (job items) read exactly "TRUE".
    std::string kind() const;
    bool hasJobItems() const;

private:
    std::array<std::string, kLines> lines_{};
};

// The first 240 lines of the file, read without the rest of it; EInOutError when it cannot be
// opened or read.
std::string readJobFileHeadBytes(const std::string& path);

// The date raised as a rebuilt record stores it: " March " becomes "/03/", "March " "03/", a day
// of one digit after a month padded ("/5 " to "/05/"), and "/20y" becomes "/y" ("5 March 2007" ->
// "5/03/07", "March 21 2007" -> "03/21/07").
std::string rebuildListDate(const std::string& dateRaised);

// The folder each job sat in, from the old joblist3.dat: line 10 of the last record naming a path,
// by its path part (before its first "|") and, for records written under another folder's path, by
// the file name. Built once, so every job file is looked up without a walk over the old list.
class OldFolderIndex {
public:
    explicit OldFolderIndex(std::string_view oldList);
    // Line 10 for the job file path (its folder kept), or path alone when no old record names it.
    std::string line10(const std::string& path) const;

private:
    std::unordered_map<std::string, std::string> byPath_;
    std::unordered_map<std::string, std::string> byName_;
};

struct RebuildInput {
    // The folder whose job files are read, with a final "/".
    std::string target;
    // The folder the job-list records name (line 10): the data folder, also when another
    // folder's lists are rebuilt.
    std::string dataFolder;
    // joblist3.dat as it was: the jobs' folders.
    std::string oldList;
    // The work-in-progress price: the job run total including tax when true, else excluding.
    bool priceIncludesTax = true;
};

struct RebuiltLists {
    std::string jobList;  // joblist3.dat
    std::string wipList;  // joblist.dat
    std::size_t files = 0;
    // Job files that could not be read; they have no records.
    std::vector<std::string> unreadable;
};

// The job file names of the folder that get records: "*.pjf", without the scratch files of writes
// in progress and the status changes' scratch copy "temp.pjf".
std::vector<std::string> rebuildFileNames(const std::string& folder);

// The records of one job file's head: its JobListRecord and, for a job in progress, its WipRecord
// (both ended by CR LF), appended to the lists; nothing for the sample company.
void appendRecords(const JobFileHead& head, const std::string& fileName, const RebuildInput& input,
                   const OldFolderIndex& folders, RebuiltLists& lists);

// Both lists rebuilt from the job files of input.target, in ascending order of name. Each file's
// line ends are repaired first. progress(done, count) is called after each file.
RebuiltLists rebuildJobLists(const RebuildInput& input,
                             const std::function<void(std::size_t, std::size_t)>& progress = {});

}  // namespace jobs

namespace jobs {

// The rebuild's lock on joblist3.lok of the folder it rebuilds: 20 polls 50 ms apart, passed over
// without a question while QuietLocks is set, and otherwise the question to break it.
extern const char* const kRebuildLockAdvice;

// The rebuild under the locks of its folder: mode "l" rebuilds the data folder's lists, any other
// mode those of the exchange window's chosen folder. ReadWriteMode becomes true; joblist3.lok and
// then joblist.lok of the folder are taken, and nothing is rebuilt without both. previousList,
// when given, stands for the folder's joblist3.dat as the source of the jobs' folders (a merged
// list of the exchange). True when the lists were rebuilt. A lock passed over quietly is told in a
// warning ("The Job List was not updated: ...").
bool jlistredraw(const std::string& mode, const std::string* previousList = nullptr, bool announce = true);

// The rebuild itself; the caller holds the locks. The old list goes to joblist3dirread.dat, the
// new lists replace joblist3.dat and joblist.dat, the job files that could not be read are named
// in one box, and in local mode the main window's job list is read again. With announce the
// information box "The Job List and Pending Lists have been updated" ends it.
bool joblistaction(const std::string& mode, const std::string* previousList = nullptr, bool announce = true);

// The folder the mode rebuilds, with a final "/".
std::string rebuildTarget(const std::string& mode);

}  // namespace jobs
