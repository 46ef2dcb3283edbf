#pragma once

#include "jobs/date_keys.h"
#include "jobs/job_list_index.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The search of quotes and jobs over the job list's index: every record of every folder that
// passes each criterion given, with the price read from the head of its job file. The search
// takes no lock; it reads the index in memory and each matching job file as it is on disk.
namespace jobs {

// What the search window asks for. An empty text and a missing bound are not tested.
struct SearchCriteria {
    // Compared whole, letter case counting.
    std::string jobNo, invoiceNo;
    // Contained in the field, ASCII letter case ignored.
    std::string initBy, folder, status, company, name, description, kind;
    // Date key at or above raisedFrom and below raisedUntil; finish key strictly above finishFrom
    // and below finishUntil. An until bound is the midnight after its day.
    std::optional<DateKey> raisedFrom, raisedUntil, finishFrom, finishUntil;
};

// The field holds the criterion, ASCII letters of both upper-cased; an empty criterion is found
// in every field, an empty field holds no other.
bool containsIgnoringCase(std::string_view field, std::string_view criterion);

// Record k of the index passes every criterion given. A key that is no whole number reads as 0.
bool matchesSearch(const JobListIndex& index, std::size_t k, const SearchCriteria& criteria);

// The search window's months: "January" to "December" are 1 to 12, any other text 0.
int searchMonthNumber(std::string_view text);
// Days of a month by the search window's rule: February has 29 in every year divisible by 4, and a
// month number outside 1 to 12 has 30.
int searchMonthDays(int month, int year);
// The key of midnight at the start of the day (month 0 counts as January), plus a day for an until
// bound.
DateKey searchDayKey(int day, int month, int year, bool until);

// Counts and price totals by status: WIP, Done, Invoiced, Paid, then every listed row.
enum SearchStatus { kSearchWip, kSearchDone, kSearchInvoiced, kSearchPaid, kSearchAll, kSearchStatusCount };
struct SearchTotals {
    std::array<int, kSearchStatusCount> counts{};
    std::array<long double, kSearchStatusCount> totals{};
};

// One listed record: the 15 cells of its results row, in the order of the results grid: date
// raised, initiated by, job and invoice numbers, company, contact name, description, kind, status,
// finish text, folder, price as money text, the two date keys and the job file's path. The cells
// are copies, so a re-read of the list while a message of the search is up cannot change them.
struct SearchRow {
    std::vector<std::string> cells;
};

struct SearchResult {
    std::vector<SearchRow> rows;
    SearchTotals totals;
};

// The steps a search reports while it runs: each matching record whose job file is missing or
// unreadable (it is left out), and the number of records done after each record.
struct SearchProgress {
    std::function<void(const std::string& path)> missingFile;
    std::function<void(std::size_t done)> recordsDone;
};

// One pass over the index in its order. A listed job's price is line 7 of its job file; a line
// that holds no number prices the job at 0.00 and the search goes on. The index may be read again
// while missingFile shows a message: the pass stops at its new end.
SearchResult searchIndex(const JobListIndex& index, const SearchCriteria& criteria, const SearchProgress& progress);

// TForm1.searchjobs: reads the criteria from the search window, runs the search with the progress
// window up (hidden again on every way out) and writes the results grid and the totals.
void searchjobs();

}  // namespace jobs
