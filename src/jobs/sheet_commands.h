#pragma once

// The commands that replace or end the open job sheet: New, Open and Close of the main window's
// File menu and the File menu's recent-file entries. The main window's handlers of the same names
// call these.
namespace jobs {

// Recent file entry (1 to 4): after the save question, reads the entry's file into the job window
// and shows it. An empty entry or a file no longer there is reported and nothing is opened.
void openRecentFile(int entry);

// New, Open and Close of the File menu (TForm1).
void New1Click();
void OpenFile1Click();
void CloseFile1Click();

}  // namespace jobs
