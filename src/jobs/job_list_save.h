#pragma once

#include "jobs/job_list_record.h"
#include "rtl/file_system.h"

#include <string>
#include <vector>

// The save's own change to joblist3.dat, carried to the main window's copy of the list. A save
// changes one sheet's records among all the jobs a shop ever saved; the main window's index and
// grid follow that change without reading and splitting the whole list again, whenever the copy
// in memory is known to be the list the save read.
namespace jobs {

struct JobListSaveNote {
    // The list was one the program wrote (CR LF after every line), it did not change while it was
    // read, and the size after the rewrite is the size of what the save wrote.
    bool known = false;
    rtl::FileStamp read;     // the list's stamp when the save read it
    rtl::FileStamp written;  // and after the rewrite
    // Lines 1 to 9 of each of the sheet's records; line 10 too when the record was added.
    JobListRecord record;
    // Line 10 of each of the sheet's records as the list holds it, in file order; none when the
    // record was added at the end.
    std::vector<std::string> lastLines;
};

// saveJobListRecord, noting what it wrote.
JobListSaveNote saveJobListRecordNoted();

// The main window's read of the list after its own save (as TForm1.joblistread4): under the
// joblist3.lok lock, the index and the grid become what a read of the whole list would make of
// them. Where the index is the one built from the list the save read, only the sheet's records
// are taken anew and the grid is filled from the index; otherwise the whole list is read.
void joblistreadAfterSave(const JobListSaveNote& note);

// The main window's index was changed apart from the list file (a status shown before it is
// written): the next read after a save reads the whole list.
void forgetJobListSource();

}  // namespace jobs
