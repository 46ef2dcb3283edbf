#pragma once

#include "rtl/file_system.h"

#include <array>
#include <string>

// The run state flags of the main window, as the subsystems read and set them. The flags stay
// members of TForm1 (the window owns them for the run); this names them, so that start-up, jobs and
// costing reach them without the window's header. Each RunFlags is a set of references into the
// main window that exists when runFlags() is called: take it afresh, never keep it across a
// rebuilt application.
namespace startup {

struct RunFlags {
    // A job sheet window is showing, and the open sheet has changed since it was opened, saved or
    // started.
    bool& JobSheetOpen;
    bool& JobSheetModified;
    // The Run Details window, and the guided item editor, are showing an item.
    bool& RunEditorShown;
    bool& GuidedEditorShown;
    // Item dialogs re-run the master tally when they close.
    bool& RetallyEnabled;
    // The open sheet is new and not yet saved under its own number.
    bool& AskFileNameOnSave;
    bool& UnsavedNewSheet;
    // Set by start-up and the job window's item loaders, cleared when the guided editor shows its
    // item: a new sheet's fresh counts are then given without a word.
    bool& SlotJustLoaded;
    // The stored items hold new work, or existing work (TForm1b.ComboBox7).
    bool& AnyNewWork;
    bool& AnyExistingWork;
    // Tax shares of the eight outwork shipping lines in the quantity columns e, f, g and c.
    std::array<std::array<long double, 4>, 8>& OutworkTaxShares;
    // The paths behind the File menu's recent files; "" for none.
    std::array<std::string, 4>& RecentFiles;
    // folders.dat as the folder tree last read or wrote it.
    rtl::FileStamp& FolderFileSeenStamp;
};

// False only before the main window is created, or after it is gone.
bool mainWindowExists();
RunFlags runFlags();

}  // namespace startup
