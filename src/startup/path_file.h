#pragma once

#include "startup/run_state.h"

#include <array>
#include <string>

// The configuration folder and its path file path.dat: the data folder, the user and the widths of
// the job list's columns, one value a line:
//   1      the data folder
//   2      the user's name or initials
//   3..16  widths of the job-list grid's columns 0 to 13
namespace startup {

// The folder "wexoconfig" in the user's home, without a final "/".
std::string configFolderPath();
std::string pathFilePath();

// The values of a path.dat as read, before the data folder is normalised.
struct PathFileContent {
    std::string dataFolderLine;
    std::string userName;
    std::array<int, kPathFileColumns> columnWidths{};
};

// Reads path.dat by the line rule: a width line that is empty, missing, not a whole number or
// negative gives its column's default; line 16 is not read (column 13 keeps the grid's default).
// EInOutError when the file cannot be read.
PathFileContent readPathFile(const std::string& path);

// The data folder as the program holds it: blanks around it removed, a doubled final "/" made
// single, and a final "/" added when missing.
std::string normaliseDataFolder(const std::string& line);

// Start-up's reading of path.dat: sets ConfigFolder, DataFolder (asking for it through the
// "Missing information" window while path.dat names a folder that does not exist), UserName and
// the column widths, and shows the data folder and the user in the Settings Details window.
// False when the program must end: path.dat could not be read (after the error box) or the user
// chose to end the program in the "Missing information" window. Nothing is written then.
bool readpath();

// Rewrites path.dat, atomically, with all 16 lines: the data folder from the Settings Details
// window's "Files Location:" field (DataFolder when it is empty; PreviousDataFolder while a move of
// the data folder is pending), the user from its default user
// (UserName when empty), and the current column widths. EInOutError when it cannot be written.
void writepath();

// The Digivane marker; tested anew at every use.
bool DigitalEdition();
// Reads the Quellvane marker into ResellerEdition; start-up does it once.
void readResellerEdition();

}  // namespace startup
