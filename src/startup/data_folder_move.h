#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Moving the data folder: after the Settings Details window was confirmed with another files
// location, the data files are copied into the new folder, the job lists there are pointed at the
// new folder's job files, and path.dat names the new folder only once every file arrived. The old
// folder is never written, so whatever fails on the way (an error, a crash, a No) the program
// still starts on the old folder with everything in it.
namespace startup {

// The data files without which the program does not run, in the order start-up tests them.
inline constexpr const char* kRequiredDataFiles[] = {"jobnofile.dat", "joblist.dat", "joblist3.dat",
                                                     "settings.dat",  "costs.dat",   "addressbook.dat"};

// True when both paths name one existing folder, whatever links, ".." or final "/" they hold.
bool sameFolder(const std::string& a, const std::string& b);
// True when the folder holds every required data file.
bool holdsRequiredDataFiles(const std::string& folder);
// The names of the files a move copies, listed now: the regular files of the folder itself, sorted,
// without lock files ("*.lok") and the scratch files of writes in progress.
std::vector<std::string> movableDataFiles(const std::string& folder);

// A job list with each record's path line pointing into newFolder: in every record of recordLines
// lines (10 for joblist3.dat, 8 for joblist.dat) the line at pathLine (1-based) has each
// occurrence of oldFolder replaced by newFolder; the other lines stay byte for byte. A record cut
// short by the end of the list is completed with empty lines; every line ends in CR LF. The bytes
// end at a Ctrl-Z as every reader's do.
std::string repointJobList(std::string_view bytes, std::size_t recordLines, std::size_t pathLine,
                           std::string_view oldFolder, std::string_view newFolder);

// The progress bar's position after file index (from 0) of count files: the last shows 100.
int moveProgress(std::size_t index, std::size_t count);

// The folder picker's choice: the opened folder with a final "/"; DataFolderChanged is set when it
// is another folder than PreviousDataFolder.
std::string chosenFilesLocation(const std::string& openedFolder);

// "Create Folder..." of the folder picker: the folder made from the answer (with a final "/"), or
// "" after the error box "Cannot create Folder " + answer for an answer left at the default, a
// cancelled box, a relative path or a folder that could not be made.
std::string createPickedFolder(const std::string& defaultText);

// Shows the progress window, whose timer starts the move once the Settings Details window's OK
// routine has returned.
void startDataFolderMove();

// The move, at a tick of the progress window's timer: asks, copies, points path.dat at the new
// folder when every file arrived and tells the user; otherwise the files location goes back to the
// old folder and the user is told the data stays there. Hides the progress window in every case.
// True when the program must now close (the move is complete).
bool transferfiles();
// The copy into newFolder, with the progress bar; false when any file failed (each named in its
// own error box).
bool transferfiles2(const std::string& newFolder);
// The job lists copied into newFolder, pointed at it, each written atomically while joblist3.lok
// and joblist.lok of the old folder are held; false when a list could not be read, locked or
// written (reported).
bool transferfiles3(const std::string& newFolder);

}  // namespace startup
