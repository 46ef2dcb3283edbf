#pragma once

// The commands that replace or end the open job sheet: New, Open and Close are TForm1's handlers
// (defined in sheet_commands.cpp); the recent-file entries of the File menu open through here.
namespace jobs {

// Recent file entry (1 to 4): after the save question, reads the entry's file into the job window
// and shows it. An empty entry or a file no longer there is reported and nothing is opened.
void openRecentFile(int entry);

}  // namespace jobs
