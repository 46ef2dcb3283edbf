#pragma once

#include <array>
#include <string>

// The open sheet's record in the job list joblist3.dat (data folder): ten lines a quote or job, one
// after another, no header and no end line.
namespace jobs {

using JobListRecord = std::array<std::string, 10>;

// The date raised as the list stores it: month names turned into two-digit numbers, a day after a
// month name padded to two digits, and the century of "20xx" years dropped ("5 May 2009" ->
// "5/05/09", "May 5 2009" -> "05/05/09", "2009 May 5" -> "09/05/5").
std::string ListDate(const std::string& dateRaised);
// The part both list writers share: month names turned into two-digit numbers and a day after a
// month name padded, the year left as it is ("5 May 2009" -> "5/05/2009").
std::string numericMonthDate(const std::string& dateRaised);

// The record written for the open sheet. Line 10, used only for a record not yet in the list, is
// the data folder with the file-name part of TForm1.SaveDialog1's path, "||" and the folder
// selected in the main window (the caption of TForm1.Label88 less its first character and its "
// Folder").
JobListRecord jobListRecordOfSheet();

// The file-name part of the path in a record's line 10 (the part before its first "||").
std::string recordFileName(const std::string& line10);

// Writes the open sheet's record into joblist3.dat; the caller holds joblist.lok. The records that
// belong to the sheet are those whose line 10 names the file of TForm1.SaveDialog1's path: each of
// them gets lines 1 to 9 anew and keeps its own line 10, so the job stays in its folder. A record
// of another file is never touched, even when it carries the same job number. When no record names
// the file, the record is added at the end, after an incomplete last record has been completed with
// empty lines. Every change rewrites the list atomically; the other lines are kept as they are.
void saveJobListRecord();

// True when some record of joblist3.dat, read in groups of ten to the end of the file, holds the
// job number (its first line trimmed of blanks and control characters) and names a file other than
// fileName; a group too short to have a line 10 names no file.
bool jobNumberHeldByOtherFile(const std::string& number, const std::string& fileName);

}  // namespace jobs
