/*
 * Renames files in one folder and logs each rename, so that the whole series can be taken back or
 * made final. run works through the steps and fills done_; afterwards either undo walks the log
 * backwards or removeSetAside deletes the files parked under scratch names. Both empty the log, so
 * whichever is called first decides.
 */
#include "paperwork/text/report_slot_files.h"

#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"

namespace paperwork {

SlotFileRenamer::SlotFileRenamer(std::string folder) : folder_(std::move(folder)) {}

bool SlotFileRenamer::run(const std::vector<SlotFileStep>& steps) {
    for (const SlotFileStep& step : steps) {
        const std::string from = folder_ + step.from;
        // A plan names all thirty pictures of a slot whether or not they exist, so a missing
        // source is no failure.
        if (!rtl::FileExists(from)) continue;
        if (step.to.empty()) {
            if (!setAside(from)) return false;
            continue;
        }
        const std::string to = folder_ + step.to;
        if (rtl::FileExists(to) && !setAside(to)) return false;
        if (!rename(from, to)) return false;
    }
    return true;
}

// The unique name is taken by creating an empty file exclusively; it is removed just before the
// rename, which never replaces, so a name someone took in between makes the rename fail rather
// than overwrite their file.
bool SlotFileRenamer::setAside(const std::string& path) {
    std::string reserved;
    try {
        reserved = rtl::uniqueScratchFile(folder_, "deleted-report-", ".tmp");
    } catch (const rtl::Exception&) {
        failure_ = "\"" + path + "\" could not be set aside in \"" + folder_ + "\"";
        return false;
    }
    rtl::DeleteFile(reserved);
    // Logged before the rename, so that the file is not moved without a record; a failed rename
    // takes the entry out again.
    done_.push_back({path, reserved, true});
    if (rtl::RenameFile(path, reserved)) return true;
    done_.pop_back();
    failure_ = "\"" + path + "\" could not be renamed to \"" + reserved + "\"";
    return false;
}

bool SlotFileRenamer::rename(const std::string& from, const std::string& to) {
    if (rtl::RenameFile(from, to)) {
        done_.push_back({from, to, false});
        return true;
    }
    failure_ = "\"" + from + "\" could not be renamed to \"" + to + "\"";
    return false;
}

void SlotFileRenamer::undo() {
    // If 2_img1.bmp was set aside and 3_img1.bmp then took its name, the second rename must go
    // back first to free that name.
    for (auto it = done_.rbegin(); it != done_.rend(); ++it) rtl::RenameFile(it->to, it->from);
    done_.clear();
}

void SlotFileRenamer::removeSetAside() {
    // Entries without the mark are files moved to a lower slot number, which are still in use.
    for (const Done& d : done_)
        if (d.setAside) rtl::DeleteFile(d.to);
    done_.clear();
}

bool dell(int n, const startup::ReportSlotTable& table, SlotFileRenamer& renamer) {
    return renamer.run(planReportSlotDeletion(table, n).pictures);
}

}  // namespace paperwork
