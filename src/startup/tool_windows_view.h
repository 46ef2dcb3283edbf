#pragma once

#include <string>

namespace forms {
class TButton;
class TEdit;
class TForm;
class TLabel;
class TComboBox;
class TProgressBar;
class TStringGrid;
class TTimer;
}  // namespace forms

// The small windows that start-up and the settings commands drive: the data-folder move's
// progress window (TForm26) and its timer, the settings-in-use scan's progress window (TForm62)
// and its result grid (TForm63), the missing-information dialog (TForm69), and the Cost Details
// window's fields that start-up writes (TForm9). The values stay in their controls; this names
// them. Each window's pointer is null before the window is created.
namespace startup {

struct MoveProgressWindow {
    forms::TForm* window;
    forms::TProgressBar* bar;
    forms::TTimer* timer;
};
MoveProgressWindow dataFolderMoveWindow();

struct ScanProgressWindow {
    forms::TForm* window;
    forms::TProgressBar* bar;
};
ScanProgressWindow settingsScanWindow();
// One row per job that uses the setting looked for.
forms::TStringGrid& settingsScanGrid();
// The window that shows that grid before a delete (TForm63): its caption and its three notes
// (Label1, Label2, Label4).
struct SettingsInUseWindow {
    forms::TForm* window;
    forms::TLabel *usedIn, *consequence, *advice;
};
SettingsInUseWindow settingsInUseWindow();
// Shows that window modally (its OK routine runs after "OK"); true when the user confirmed the
// delete there.
bool confirmDeleteInUse();

// The search window's folder choice (TForm64's ComboBox2, which the window declares with its own
// controls); null until the window has it.
forms::TComboBox* searchFolderChoice();

// The missing-information dialog: shown modally until the user gives a folder and a name, or
// declines (false, also when the dialog does not exist).
bool askMissingInformation();
std::string missingInformationFolder();  // Edit2
std::string missingInformationName();    // Edit1

// The Cost Details window's pre-press hourly rate (Edit7) and its "OK" (Button7); null before the
// window is created.
forms::TEdit* prepressHourlyField();
forms::TButton* costDetailsOkButton();
// The Cost Details window's tax note (Label7).
forms::TLabel* costDetailsTaxNote();

}  // namespace startup
