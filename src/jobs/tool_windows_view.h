#pragma once

#include <array>
#include <string>

namespace forms {
class TComboBox;
class TEdit;
class TLabel;
class TStringGrid;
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

// The search window (TForm64): its criteria, the hidden date bounds of its four ranges (a date key,
// "" while the range is off), the results grid, and per status (Work in Progress, Done, Invoiced,
// Paid, all) the count and the total under the grid.
struct SearchWindow {
    forms::TEdit *jobNo, *invoiceNo, *description;                            // Edit1, Edit2, Edit3
    forms::TComboBox *initiatedBy, *folder, *status, *company, *name, *kind;  // ComboBox1, 2, 6, 3, 4, 5
    forms::TEdit *raisedFrom, *raisedUntil, *finishFrom, *finishUntil;        // Edit10, Edit7, Edit9, Edit8
    forms::TStringGrid* results;                                              // StringGrid1
    std::array<forms::TLabel*, 5> counts;                                     // Label21 to Label25
    std::array<forms::TLabel*, 5> totals;                                     // Label20, 12, 16, 18, 15
};
SearchWindow searchWindow();

// The job window's "Confirm" dialog (form1d): its note (Label2).
forms::TLabel& closeConfirmNote();

}  // namespace jobs
