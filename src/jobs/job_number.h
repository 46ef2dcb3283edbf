#pragma once

#include <string>

// Advancing and setting the shared next job number (jobnofile.dat in the data folder, guarded by
// jobno.lok), and the job-list scan that keeps a number in use from being handed out again.
namespace jobs {

// While false the advance leaves jobnofile.dat alone; the "Next Available Number" window clears it
// around its own write. Start-up sets it.
bool& AutoIncrementAllowed();

// True when the first line of any ten-line record of joblist3.dat, trimmed of blanks and control
// characters, is exactly text. Every record to the end of the file counts: a "#" or empty first
// line does not end the scan, so the advance and the duplicate-number checks of a save agree on
// which numbers are taken.
bool jobNumberInList(const std::string& text);

// The first free number from candidate up: candidate itself when no record holds it, else the next
// decimal number that none holds. A candidate that is no whole number is returned unchanged when
// free; when taken, EConvertError.
std::string incrtest(const std::string& candidate);

// Advances the next job number under jobno.lok: line 1 + 1, then the first free number from there.
// Does nothing while AutoIncrementAllowed() is false. A line 1 that is no whole number throws
// EConvertError and leaves the file as it was; the lock is released on every way out.
void incrr();

// Stores text unchanged as the next job number, under jobno.lok.
void incrr_write(const std::string& text);

}  // namespace jobs
