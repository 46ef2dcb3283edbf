#pragma once

#include <string>

namespace forms {
class TComboBox;
class TFileListBox;
class TForm;
class TProgressBar;
}  // namespace forms

// The small windows that the job-list commands drive: the progress windows of exchange, export,
// rebuild and search, the folder chooser of import, export and synchronise (TForm55), the export
// options (TForm39) and the search window's choices (TForm64). The values stay in their controls;
// this names them.
namespace jobs {

// A window that shows a bar while a long command runs. Both are null before the window is created.
struct ProgressWindow {
    forms::TForm* window;
    forms::TProgressBar* bar;
};
ProgressWindow exchangeProgressWindow();  // TForm26a
ProgressWindow exportProgressWindow();    // TForm40
ProgressWindow rebuildProgressWindow();   // TForm54
ProgressWindow searchProgressWindow();    // TForm66

// The folder chooser: its caption names the command, its folder list the other folder, its file
// list the files that go.
std::string exchangeCommandCaption();
std::string exchangeOtherFolder();
forms::TFileListBox& exchangeFileList();

// The export options: the separator choice ("(,) Comma" or another) and the file name.
std::string exportSeparatorChoice();
std::string exportFileName();

// The search window's company and contact name choices.
forms::TComboBox& searchCompanyChoice();
forms::TComboBox& searchNameChoice();

}  // namespace jobs
