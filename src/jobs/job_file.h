#pragma once

// Writing the open job sheet to its job file and reading a job file back into it.
namespace jobs {

// Writes the open sheet to the file named by the main window's save dialog. The whole file is
// composed first and then replaces the old one atomically, so a failure (a money field that
// holds no number, a file that cannot be written) leaves the old file whole and the sheet still
// marked as changed. Afterwards the sheet counts as saved and later saves need no file name.
// The caller holds the job file's lock.
void savefile3();

// Reads the file named by the main window's open dialog into the open sheet. The file is read
// whole (line ends repaired in memory; the file on disk is never rewritten), checked against the
// current settings, and only then put in place: true.
// A file naming a removed setting: the user was told, a new empty sheet stands, false.
// A file that cannot be read: EInOutError, and the open sheet, its file name included, is left
// as it was.
bool OpenFile3();

}  // namespace jobs
