#pragma once

#include <array>
#include <string>

// The work-in-progress list joblist.dat in the data folder: eight lines a job in progress (path,
// finish, initiated by, job number, description, company, customer, price).
namespace jobs {

using WipRecord = std::array<std::string, 8>;

// The record of the open job sheet; line 1 is the data folder followed by the file-name part of
// TForm1.SaveDialog1's file name.
WipRecord wipRecordOfSheet();

// Keeps joblist.dat in step with the open sheet being saved, when at least one job item is on it:
// a sheet "Work in Progress" (exact text) is appended (after an incomplete last record has been
// completed with empty lines), or replaces its record in place; any other
// status removes its record. Records are matched by the file-name part of line 1, so a record
// written under another data folder path is still this sheet's. A list holding the sheet twice
// keeps one record, at the first place. Every change rewrites the list atomically, the other
// records in their order; the caller holds joblist.lok.
void savefile2();

}  // namespace jobs
