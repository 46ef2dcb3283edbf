#pragma once

#include "jobs/job_list_rewrite.h"

#include <string>
#include <vector>

namespace forms {
class TStringGrid;
}

// The commands of the main window's job list that change joblist3.dat, joblist.dat and job files:
// moving records between folders, renaming a folder's records, emptying the Deleted folder,
// status changes and the permanent deletion. Every change of joblist3.dat holds joblist3.lok and
// then joblist.lok while it reads the list once and rewrites it atomically; when a lock stays
// held (the user was told, or answered No) nothing changes. The windows' members of the same
// names call these.
namespace jobs {

// The grid columns these commands read.
inline constexpr int kJobNoColumn = 2;
inline constexpr int kDescriptionColumn = 6;
inline constexpr int kKindColumn = 7;
inline constexpr int kStatusColumn = 8;
inline constexpr int kFileNameColumn = 10;

// A job's status: 0 Work in Progress, 1 Done, 2 Invoiced, 3 Paid, and what each writes.
struct JobStatusTexts {
    const char* grid;      // grid cell and JobListIndex.Status
    const char* listLine;  // line 9 of its joblist3.dat record
    const char* fileLine;  // line 8 of the job file
    const char* ending;    // end of the confirmation
};
const JobStatusTexts& jobStatus(int code);
// A job file's bytes with line 8 (its status) replaced and every other byte kept; a shorter file
// gets empty lines up to it.
std::string withStatusLine(const std::string& bytes, const std::string& status);

// The grid's "Filename" cell as the commands use it: doubled backslashes collapsed, then the
// data folder with its file-name part. Jobs are always found in the data folder.
std::string dataFolderFile(const std::string& fileNameCell);
// The selected rows of the grid, top to bottom.
std::vector<int> selectedRows(const forms::TStringGrid& grid);

// Records of folder oldName take newName; false when the locks were not taken.
bool rl(const std::string& oldName, const std::string& newName);
// The records of source whose job files are the selected rows' move to target; false when the
// locks were not taken.
bool moveRecordsToFolder(const forms::TStringGrid& grid, const std::string& source, const std::string& target);
// The same for the records of the named job files.
bool moveRecordsToFolder(const FileNames& files, const std::string& source, const std::string& target);
// The job file names of the selected rows, as the commands match records by them.
FileNames selectedFileNames(const forms::TStringGrid& grid);

// Takes the records of "Deleted Quotes and Jobs" out of the list, then deletes each one's job
// file: only the data folder's regular ".pjf" file of the record's file name, whatever folder the
// stored path names. One warning for each file that could not be deleted. False when the locks
// were not taken (nothing changed).
bool emptyDeletedFolder();

// The summary of a folder: its records (HiddenSampleCompany's left out), quotes and jobs ("Both"
// counts as both) and the sum of line 7 of the jobs' files, read from the data folder by file
// name. readFault: some counted job's file is missing or unreadable.
struct FolderTotals {
    int files = 0, quotes = 0, jobs = 0;
    long double cost = 0;
    bool readFault = false;
};
FolderTotals folderTotals(const std::string& folder);

// The quotes and jobs of the records in any of these folders, counted as folderTotals counts them.
struct FolderCounts {
    int quotes = 0, jobs = 0;
};
FolderCounts folderCounts(const std::vector<std::string>& folders);

// The index entries of the selected row's job take the status's grid text.
void alterjobs(const forms::TStringGrid& grid, int code);
// Sets the selected rows' jobs to the status: grid cells, index, joblist.dat (a status other than
// Work in Progress drops the job's record), joblist3.dat line 9, job file line 8, then the list
// re-read. Besides the list locks it holds each job file's own lock while it writes: a job whose
// lock stays held leaves everything as it was.
void updatestatus(forms::TStringGrid& grid, int code);
// Deletes the selected rows' jobs for good: their lock files and job files, their records in
// both lists (found by job file name), then the list re-read.
void deletefiles(forms::TStringGrid& grid);

// Opens the job of a list row from its "Filename" cell: the save question for a changed sheet,
// then the data folder's file of that name read into the job window, which shows. False when the
// user cancelled, the save failed, the file is gone (reported) or the read refused it.
bool openFromList(const std::string& fileNameCell);

}  // namespace jobs
