#pragma once

// The next job number that every new sheet receives (jobnofile.dat in the data folder, guarded by
// jobno.lok).
namespace jobs {

// Reads line 1 of jobnofile.dat, unchanged, under the job-number lock, and puts it into the
// "Next Available Number" field TForm29.Edit1 and, while the open sheet is new and unsaved
// (UnsavedNewSheet), into the job number field TForm1b.Edit14. A lock still held after its polls
// is reported and broken. A missing or unreadable file throws EInOutError.
void incrr_read();

}  // namespace jobs
