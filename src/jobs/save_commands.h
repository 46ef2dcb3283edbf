#pragma once

#include <string>

// Saving the open job sheet. saveroutine (with the Save and Save As commands) asks for a file name
// where one is needed and keeps job files in the data folder; savefile writes the job list, the
// work-in-progress list and the job file under locks. The main window's members of the same names
// call these.
namespace jobs {

// DataFolder + company ("No Company" when empty) + " - " + general description + " - " + job
// number + ".pjf", the texts as the job window holds them.
std::string defaultFileName();

// The lock of a job file: DataFolder + the file name less its last four characters + ".lok".
std::string jobFileLockPath(const std::string& jobFile);

// Writes the open sheet to the file of TForm1.SaveDialog1: its record in joblist3.dat, the
// work-in-progress list, the costing-lock questions and the job file. joblist.lok and the job
// file's lock are held from before the job list is touched until the job file is written, and
// released on every way out. False when either lock stays held (declined, passed over quietly or
// faulty) or when the user keeps another user's later save of the file: then no file, lock file
// or flag of the sheet has changed. A joblist.lok passed over quietly is told in a warning.
bool savefile();

// A new, unsaved sheet still carrying the number it was handed (TForm29.Edit1) finds that number
// saved by another copy in the meantime: the sheet takes the first free number from there, the
// user is told, and the result is true. A number the user typed is left for the checks to refuse.
bool takeFreeNumberIfTaken();

// Checks the sheet, asks for a file name where one is needed and writes it; true when the job file
// was written. TForm1::saveroutine then brings the job list area up to date.
bool saveroutine();
// Save: the job number and the checks, then the save routine.
void SaveFile1Click();
// Save As: the sheet becomes new under its default name and is saved.
void SaveAs1Click();

}  // namespace jobs
