#pragma once

// The commands that replace or end the open job sheet: New, Open and Close of the main window's
// File menu, the job window's show and close, and the File menu's recent-file entries. The
// windows' handlers of the same names call these.
namespace jobs {

// Recent file entry (1 to 4): after the save question, reads the entry's file into the job window
// and shows it. An empty entry or a file no longer there is reported and nothing is opened.
void openRecentFile(int entry);

// The job window (TForm1b) shown, asked to close and closed: the main window's sheet commands
// follow. A close that goes on resets the sheet in place.
namespace form1b {
void FormShow();
void FormCloseQuery(bool& CanClose);
void FormClose();
}  // namespace form1b

// New, Open and Close of the File menu (TForm1).
void New1Click();
void OpenFile1Click();
void CloseFile1Click();

}  // namespace jobs
