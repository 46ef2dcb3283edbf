/*
 * Binds the main window's flags to a struct of references, so a write through it changes the
 * window itself.
 */
#include "startup/run_flags_view.h"

#include "windows/main/form1.h"

namespace startup {

bool mainWindowExists() { return Form1 != nullptr; }

RunFlags runFlags() {
    TForm1& f = *Form1;
    // The order must follow the members of RunFlags: two bools swapped here would still compile.
    return RunFlags{f.JobSheetOpen,       f.JobSheetModified,  f.RunEditorShown,   f.GuidedEditorShown,
                    f.RetallyEnabled,     f.AskFileNameOnSave, f.UnsavedNewSheet,  f.SlotJustLoaded,
                    f.AnyNewWork,         f.AnyExistingWork,   f.OutworkTaxShares, f.RecentFiles,
                    f.FolderFileSeenStamp};
}

}  // namespace startup
