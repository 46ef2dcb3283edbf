#pragma once

#include <array>
#include <string>

namespace forms {
class TMenuItem;
class TSaveDialog;
class TStatusPanels;
class TStringGrid;
class TTreeView;
}  // namespace forms

namespace jobs {
struct JobListSaveNote;
}

// The main window (TForm1) as start-up, jobs and costing use it: its folder tree and job list,
// the open and save dialogs' file names, the status bar, the caption, the menu items that the
// subsystems show, hide or name, and the few routines of the window itself that they run. The
// values stay in the window's controls; this names them. Call only while the main window exists
// (run_flags_view.h: mainWindowExists).
namespace startup {

// Menu items of the main window, by their control names.
struct MainMenus {
    forms::TMenuItem *CloseFile1, *SaveFile1, *SaveAs1;
    // The recent files of the File menu, Filename11 to Filename41, and the separator after them.
    std::array<forms::TMenuItem*, 4> Filenames;
    forms::TMenuItem* N4;
    // The report slots 1 to 12: "Modify" (rep1 to rep12) and "Print/Edit" (pep1 to pep12).
    std::array<forms::TMenuItem*, 12> rep, pep;
    forms::TMenuItem *CreateUsingGraphicInterfaceRecommended1, *CreateManually1, *CreateUsingWizard1,
        *TextBasedPaperwork1;
    forms::TMenuItem *Ink1, *Ink2, *Plates1, *Film1, *PressvaneWebsite1, *PressDigitalPrinters1;
    // The Edit entries of the items by slot number: Quote11 to Quote61, then Job11 to Job61.
    std::array<forms::TMenuItem*, 12> ItemEdits;
};
MainMenus mainMenus();

// The folder tree (tv_eg1) and the job list grid (StringGrid1).
forms::TTreeView& folderTree();
forms::TStringGrid& jobListGrid();
// The caption of the chosen folder above the job list (Label88).
std::string folderCaption();
forms::TStatusPanels& statusPanels();
void setMainCaption(const std::string& caption);

// The file of the open job sheet as the save dialog holds it (SaveDialog1), and the file last
// chosen to open (OpenDialog1).
std::string& sheetFileName();
std::string& openFileName();
// Runs the open dialog; true when a file was chosen (it is then openFileName()).
bool chooseFileToOpen();
forms::TSaveDialog& sheetSaveDialog();
// The text that the File menu shows for a recent file (TForm1::filetrunc).
std::string filetrunc(const std::string& path);

// The main window's own routines: every tool panel back to its plain look; the open sheet saved
// and the job list's commands set to match (true when it was saved); the job list read again for
// the chosen folder (joblistread4, under the list's lock) or without the lock (joblistread3).
void allpanels();
bool saveroutine();
void joblistread3();
void joblistread4();
// The job list after this copy saved a sheet (jobs::joblistreadAfterSave).
void joblistreadAfterSave(const jobs::JobListSaveNote& note);
// The job window's customer added to the address book (addtoaddressbook), and the book written
// under its lock (saveaddressbook).
void addtoaddressbook();
void saveaddressbook();

// The decimal separator of the user's number format, as the main window read it at start-up.
const std::string& systemDecimalSeparator();

}  // namespace startup
