#pragma once

#include "startup/run_state.h"

#include <string>
#include <vector>

// Deleting a report slot, as a plan of renames in the data folder and the table that follows.
// Slot N's files are named by its number: the text bands "adminNa.rtf", "adminNb.rtf",
// "adminNc.rtf", the graphic template "admin_N.dat" and the pictures "N_img1.bmp" to
// "N_img30.bmp". The designer's backup "admin_N.bak" keeps its number and is no part of a plan.
// Nothing here touches a file or a window.
namespace paperwork {

// One rename of a slot's file, names relative to the data folder. An empty target sets the file
// aside under a unique name until settings.dat holds the change.
struct SlotFileStep {
    std::string from;
    std::string to;
    bool operator==(const SlotFileStep&) const = default;
};

struct ReportSlotDeletion {
    // The deleted slot's pictures set aside, then the pictures of each later slot moved down one
    // number, for as long as the slot below them is in use.
    std::vector<SlotFileStep> pictures;
    // The deleted slot's four templates set aside, then those of slots k + 1 to 12 moved down, in
    // slot order.
    std::vector<SlotFileStep> templates;
    // The table once slot k is gone: the later slots one number lower, slot 12's title and kind
    // empty and its variable type as it was.
    startup::ReportSlotTable table;
};

// The four template names of a slot, in band order, the graphic template last.
std::vector<std::string> reportSlotTemplates(int slot);
// "N_img1.bmp" to "N_img30.bmp".
std::vector<std::string> reportSlotPictures(int slot);

// The plan for deleting slot k (1..12) of table.
ReportSlotDeletion planReportSlotDeletion(const startup::ReportSlotTable& table, int k);

// The slot behind a choice of the delete list, which holds the used titles in slot order: item i
// (from 0) is the (i + 1)-th used slot. Without an item (index -1) the first slot whose title is the
// text exactly. 0 when neither finds a slot.
int reportSlotOfChoice(const startup::ReportSlotTable& table, int itemIndex, const std::string& text);

}  // namespace paperwork
