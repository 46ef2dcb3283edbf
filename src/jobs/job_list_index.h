#pragma once

#include "jobs/date_keys.h"
#include "jobs/job_list_file.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The main window's in-memory copy of joblist3.dat: one entry per record of every folder, in file
// order, rebuilt whole by every read of the list. Search, status changes and statistics read it.
namespace jobs {

struct JobListIndex {
    // Fourteen parallel lists: entry k of each belongs to the k-th record of joblist3.dat.
    std::vector<std::string> DateRaised, InitBy, Folder, JobNo, InvoiceNo, Company, ContactName, Description, Kind,
        Status, FinishText, FilePath, DateKeyRaised, DateKeyFinish;
    // Each non-empty company and contact name once, trimmed, in order of first appearance; the sets
    // answer membership while the lists are built.
    std::vector<std::string> DistinctCompanies, DistinctNames;
    std::unordered_set<std::string> CompanySet, NameSet;

    std::size_t size() const { return JobNo.size(); }
    void clear();
    // Keeps the fourteen lists and the two companion lists for count records.
    void reserve(std::size_t count);
};

// The name of the folder that holds records with no folder of their own, and that the grid shows
// while no folder is selected.
inline constexpr const char* kCurrentFolder = "Current Quotes and Jobs";

// One record of joblist3.dat as the grid and the index keep it.
struct JobListEntry {
    std::string dateRaised, initBy, jobNo, invoiceNo, company, contactName, description, kind, status, finishText,
        filePath, folder;
    DateKey keyRaised = 0, keyFinish = 0;
};

// The record's entry: line 2 split at its first "||" into date raised and finish text (the weekday
// names of the finish text become one blank), line 10 into job file path and folder, the status
// "Yes" shown as "WIP" and "No" as "Done", and the path under dataFolder with the file-name part of
// the stored path (after its last "/" or "\"). Lines past the end of a short record are empty.
JobListEntry jobListEntry(const JobListFile::Record& record, const std::string& dataFolder, DateOrder order);

// Appends the entry to the index: the fourteen lists, and the companion lists when its company or
// contact name is new.
void appendEntry(JobListIndex& index, JobListEntry entry);

// Builds the index of a whole list from its bytes, with no window involved (the reader, the fuzz
// target and the benchmarks use it): records up to the first whose line 1 is "#" or empty. Calls
// row(entry) for each record before it enters the index.
void buildIndex(JobListIndex& index, const JobListFile& list, const std::string& dataFolder, DateOrder order,
                const std::function<void(const JobListEntry&)>& row);

// The main window's reads of the list (TForm1.joblistread4 and TForm1.joblistread3): under the
// joblist3.lok lock, and without it. A list that cannot be read leaves the grid and the index as
// they were and is reported once, until a read succeeds again; a missing list reads as empty.
void joblistread4();
void joblistread3();

// The refresh timer's tick (TForm1.Timer1Timer, both timers).
void listTimerTick();
// Remembers the present modification time and size of joblist3.dat and folders.dat, so that the
// timer re-reads only what changes after now.
void noteListFileStamps();

}  // namespace jobs
