#pragma once

#include "jobs/job_list_file.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The changes that the folder, status and delete commands make to joblist3.dat and joblist.dat,
// as pure functions from the list's bytes to the new bytes: the commands take the locks, read the
// list once and write the result through one atomic rewrite. Records are walked by the data-file
// line rule, ten lines (eight for joblist.dat) at a time, to the end of the file. A record that
// is not changed keeps its bytes exactly; a changed record is written line by line with CR LF, its
// other lines' values as they were. A record cut off at the end of the list (fewer lines than a
// record) is never changed.
namespace jobs {

// The file-name part of a stored path: after its last "/" or "\".
std::string_view storedFileName(std::string_view path);

// Line 10 split at its first "||": the job file path and the folder ("" when there is none).
struct RecordFolder {
    std::string_view path, folder;
    bool separated = false;  // the line holds "||"
};
RecordFolder recordFolderOf(std::string_view line10);

// True when a record with this line 10 belongs to folder: its folder name equals it exactly, or
// the record names no folder and folder is "Current Quotes and Jobs".
bool recordInFolder(std::string_view line10, std::string_view folder);

// File names are compared exactly, as the file system does; a name is looked up without a copy.
struct FileNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using FileNames = std::unordered_set<std::string, FileNameHash, std::equal_to<>>;

// Every record of folder oldName gets line 10 = its path + "||" + newName. Records of other
// folders, also of folders whose names begin with oldName, stay as they are.
std::string renameFolderRecords(const JobListFile& list, std::string_view oldName, std::string_view newName);

// Every record of folder source whose job file name is one of files gets line 10 = its path +
// "||" + target. Returns the new bytes; moved counts the records changed.
std::string moveRecords(const JobListFile& list, std::string_view source, const FileNames& files,
                        std::string_view target, std::size_t* moved = nullptr);

// A status change: every record's line 10 trimmed of blanks; a record whose line 10 holds "||"
// and whose job file name is fileName gets line 9 = statusLine.
std::string setRecordStatus(const JobListFile& list, std::string_view fileName, std::string_view statusLine);

// The list without the records whose line 10 names one of files; removed counts them (0: the
// bytes are the list's own).
std::string removeRecordsOfFiles(const JobListFile& list, const FileNames& files, std::size_t* removed = nullptr);

// The list without the records whose folder name is exactly folder; their line-10 paths, in list
// order, go to removedPaths.
std::string removeFolderRecords(const JobListFile& list, std::string_view folder,
                                std::vector<std::string>* removedPaths = nullptr);

// joblist.dat: the list without the eight-line records whose line 1 names one of files (by its
// file-name part); removed counts them.
std::string removeWipRecords(std::string_view bytes, const FileNames& files, std::size_t* removed = nullptr);

}  // namespace jobs
