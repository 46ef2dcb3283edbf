#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The File menu's four most recently saved job files (TForm1.RecentFiles, entry 1 the most recent)
// and their file history.dat in the data folder: one full path a line, empty entries left out.
namespace jobs {

// Entry k is the menu's item k + 1; an empty entry is a gap whose item stays hidden.
using RecentFileList = std::array<std::string, 4>;

// history.dat's bytes as start-up reads them into the menu: its first four lines by the data-file
// line rule are entries 1 to 4, except that a line naming no file that fileExists accepts (an
// empty line, a job file since moved or deleted) leaves a gap, so the entries after it keep their
// numbers. An entry never holds a CR or a Ctrl-Z.
RecentFileList readRecentFiles(const std::string& bytes, const std::function<bool(const std::string&)>& fileExists);

// history.dat's bytes for these entries: each one that is not empty, in order, ended by CR LF. The
// gaps close, so reading them back gives the same entries moved up.
std::string recentFilesText(const RecentFileList& entries);

// Puts the job file just saved (the file name of TForm1.SaveDialog1) at the top of the list: an
// entry equal to it moves up, otherwise the fourth entry drops out. Then refreshes the menu items
// and rewrites history.dat atomically; a failed write throws EInOutError after the menu changed.
void menusave();

// Takes the job files just deleted out of the list: an entry naming one of them (the same file
// name in the same folder) that is gone becomes a gap. Then refreshes the menu items and rewrites
// history.dat when an entry went; a failed write throws EInOutError after the menu changed.
void forgetRecentFiles(const std::vector<std::string>& deleted);

// The caption of recent-file item k (0-based) for its entry: "k+1. " and the entry's display text
// (TForm1::filetrunc of the name as a text), an "&" in it shown as typed; "k+1. " alone for a gap.
std::string recentFileCaption(std::size_t k, const std::string& entry);

// Shows each of Filename11..Filename41 exactly while its entry is not empty, with the caption
// "k. " + the entry's display text (TForm1::filetrunc), and the separator N4 while any item shows.
void showRecentFiles();

}  // namespace jobs
