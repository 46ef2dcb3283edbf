#pragma once

#include "jobs/job_dates.h"
#include "jobs/job_list_file.h"
#include "jobs/job_list_rewrite.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace forms {
class TStringGrid;
}

// The Work In Progress window's list: joblist.dat read into rows, the window's totals, and OK
// writing the new state into joblist3.dat, joblist.dat and the done jobs' files.
//
// joblist.lok is a guard owned by TForm6 from the opening until OK or Cancel has finished, and
// TForm6.Button4 ("OK") is enabled exactly while it is held. Without the lock the list is shown
// read-only: "Set to Done" stays disabled, so nothing can be written.
namespace jobs {

// The grid's columns, in order.
enum WipColumn : int {
    kWipFinish = 0,   // line 2 of the record
    kWipInitBy,       // line 3
    kWipJobNo,        // line 4
    kWipDescription,  // line 5
    kWipCompany,      // line 6
    kWipName,         // line 7
    kWipAmount,       // line 8
    kWipFileName,     // line 1: the job file's path as stored
    kWipKey,          // the DateKey of the finish text as decimal text
    kWipColumnCount
};
using WipRow = std::array<std::string, kWipColumnCount>;

struct WipListRead {
    std::vector<WipRow> rows;
    long double total = 0;
};

// joblist.dat's bytes read as the window reads them: eight-line records from the start until a
// record whose line 1 is "#" or empty, or the end (a record cut off at the end is read with empty
// lines); records of HiddenSampleCompany are left out. The total adds each row's amount that is a
// number; any other amount adds 0. A finish text without a date gets the key 0.
WipListRead readWipList(std::string_view bytes, DateOrder order);

// The sum of the amounts in column of the grid's data rows; cells that are no number add 0.
long double sumColumn(const forms::TStringGrid& grid, int column);

// "Total no. of Work in Progress jobs: " + count, and the total price by the settings' tax mode.
std::string wipCountText(int count);
std::string wipTotalText(long double total);

// joblist3.dat with line 9 "No" for each complete record whose line-10 path has one of names as
// its file-name part; every other byte as it was.
std::string markRecordsDone(const JobListFile& list, const FileNames& names);

// joblist.dat of the data folder, read as readWipList reads it.
WipListRead readWipListFile(DateOrder order);

// OK's writes of the jobs set to done, made while the window holds joblist.lok: joblist3.dat with
// the done jobs' line 9 "No", joblist.dat as the grid's rows, and each done job's file with the
// status "Done", each under the job's own lock. A job whose lock another user keeps stays in
// progress everywhere and is named in keptText (a line each, "\r\n" before each); a pass whose
// file operation fails is made again up to ten times, 100 ms apart, and written tells whether one
// went through. The done jobs' locks are given up before this returns.
struct WipDoneWrite {
    bool written = false;
    std::string keptText;
};
WipDoneWrite writeWipDone(const forms::TStringGrid& grid, const std::vector<WipRow>& doneRows);

}  // namespace jobs
