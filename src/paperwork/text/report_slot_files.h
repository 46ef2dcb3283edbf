#pragma once

#include "paperwork/text/report_slot_plan.h"

#include <string>
#include <vector>

// Carries out the renames of a report slot deletion in the data folder so that a deletion is done
// wholly or not at all: every rename is recorded, and until the settings file holds the change
// the renames can be undone in reverse order, which puts every file back under its old name.
namespace paperwork {

class SlotFileRenamer {
public:
    explicit SlotFileRenamer(std::string folder);

    // Runs the steps in order; a source that is no regular file is skipped. A step with a target
    // moves the file there; a left-over file already holding the target name is set aside first,
    // so that the move replaces it. A step without a target sets the file aside under a unique
    // name in the folder, created exclusively. False at the first rename that fails, with
    // failure() naming it; the renames done so far stay until undo().
    bool run(const std::vector<SlotFileStep>& steps);

    // The failed rename as the user is told of it: both paths.
    const std::string& failure() const { return failure_; }

    // Puts every renamed file back, the last rename first. Never throws.
    void undo();
    // Deletes the files set aside; the renames can no longer be undone.
    void removeSetAside();

private:
    bool setAside(const std::string& path);
    bool rename(const std::string& from, const std::string& to);

    struct Done {
        std::string from, to;
        bool setAside;
    };
    std::string folder_;
    std::vector<Done> done_;
    std::string failure_;
};

// Slot n's pictures: those of slot n set aside, then the pictures of each later slot moved down
// one number while the slot below them is in use, by the table as it stands before the deletion.
bool dell(int n, const startup::ReportSlotTable& table, SlotFileRenamer& renamer);

}  // namespace paperwork
