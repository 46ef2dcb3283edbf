#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Writing the open job sheet to its job file and reading a job file back into it.
namespace jobs {

// The open sheet's job file as this copy last read or wrote it: its path, and the size and a hash
// of its bytes. The path is empty while the sheet has no file of its own (a new sheet, Save As).
struct JobFileSeen {
    std::string path;
    std::size_t size = 0;
    std::size_t hash = 0;
};
JobFileSeen jobFileSeen(const std::string& path, std::string_view bytes);
// The open sheet's file as seen: set by the open and the save, emptied by a new sheet and Save As;
// a new program starts without one (resetJobSheet).
JobFileSeen& sheetFileSeen();

// True when the file at path is the sheet's own file and holds other bytes than the sheet last
// read or wrote there: another copy saved it since. A file that is gone counts as unchanged, since
// the save only writes it anew.
bool savedByAnotherSince(const JobFileSeen& seen, const std::string& path);

// Writes the open sheet to the file named by the main window's save dialog. The whole file is
// composed first and then replaces the old one atomically, so a failure (a money field that
// holds no number, a file that cannot be written) leaves the old file whole and the sheet still
// marked as changed. Afterwards the sheet counts as saved, later saves need no file name, and the
// bytes written are what the sheet has seen of its file (sheetFileSeen).
// The caller holds the job file's lock.
void savefile3();

// Reads the file named by the main window's open dialog into the open sheet. The file is read
// whole (line ends repaired in memory; the file on disk is never rewritten), checked against the
// current settings, and only then put in place, with the bytes read as the file seen: true.
// A file naming a removed setting: the user was told, a new empty sheet stands, false.
// A file that cannot be read: EInOutError, and the open sheet, its file name included, is left
// as it was.
bool OpenFile3();

}  // namespace jobs
