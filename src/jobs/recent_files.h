#pragma once

#include <string>

// The File menu's four most recently saved job files (TForm1.RecentFiles, entry 1 the most recent)
// and their file history.dat in the data folder: one full path a line, empty entries left out.
namespace jobs {

// Puts the job file just saved (the file name of TForm1.SaveDialog1) at the top of the list: an
// entry equal to it moves up, otherwise the fourth entry drops out. Then refreshes the menu items
// and rewrites history.dat atomically; a failed write throws EInOutError after the menu changed.
void menusave();

// Shows each of Filename11..Filename41 exactly while its entry is not empty, with the caption
// "k. " + the entry's display text (TForm1::filetrunc), and the separator N4 while any item shows.
void showRecentFiles();

}  // namespace jobs
