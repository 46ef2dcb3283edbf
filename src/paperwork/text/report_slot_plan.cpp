/*
 * Works out which files to rename and what the slot table becomes when one report slot is deleted,
 * and finds the slot behind a list choice. The plan first sets slot k's files aside, then shifts
 * later slots down in ascending order, so that each move finds its target name already vacated.
 */
#include "paperwork/text/report_slot_plan.h"

namespace paperwork {

namespace {

constexpr int kSlots = 12;
constexpr int kPicturesPerSlot = 30;

std::size_t at(int slot) { return static_cast<std::size_t>(slot - 1); }

void setAside(std::vector<SlotFileStep>& steps, const std::vector<std::string>& names) {
    for (const std::string& name : names) steps.push_back({name, {}});
}

// Names are paired by position, so both lists need the same order and to must be at least as long
// as from.
void moveDown(std::vector<SlotFileStep>& steps, const std::vector<std::string>& from,
              const std::vector<std::string>& to) {
    for (std::size_t i = 0; i < from.size(); ++i) steps.push_back({from[i], to[i]});
}

}  // namespace

std::vector<std::string> reportSlotTemplates(int slot) {
    const std::string n = std::to_string(slot);
    return {"admin" + n + "a.rtf", "admin" + n + "b.rtf", "admin" + n + "c.rtf", "admin_" + n + ".dat"};
}

std::vector<std::string> reportSlotPictures(int slot) {
    std::vector<std::string> names;
    for (int i = 1; i <= kPicturesPerSlot; ++i)
        names.push_back(std::to_string(slot) + "_img" + std::to_string(i) + ".bmp");
    return names;
}

ReportSlotDeletion planReportSlotDeletion(const startup::ReportSlotTable& table, int k) {
    ReportSlotDeletion plan;
    setAside(plan.pictures, reportSlotPictures(k));
    // With k = 2 and titles in slots 1 to 4, the pictures of 3 go to 2, 4 to 3 and 5 to 4; the
    // empty title of slot 5 ends the loop.
    for (int a = k; a < kSlots && !table.ReportSlotTitle[at(a)].empty(); ++a)
        moveDown(plan.pictures, reportSlotPictures(a + 1), reportSlotPictures(a));
    setAside(plan.templates, reportSlotTemplates(k));
    // Unlike the pictures, the templates shift all the way up to slot 12, whatever the titles say.
    for (int j = k; j < kSlots; ++j) moveDown(plan.templates, reportSlotTemplates(j + 1), reportSlotTemplates(j));

    plan.table = table;
    for (int j = k; j < kSlots; ++j) {
        plan.table.ReportSlotTitle[at(j)] = table.ReportSlotTitle[at(j + 1)];
        plan.table.ReportSlotKind[at(j)] = table.ReportSlotKind[at(j + 1)];
        plan.table.ReportVariableType[at(j)] = table.ReportVariableType[at(j + 1)];
    }
    // Slot 12 has no successor to copy from, so its old title would otherwise appear in both 11
    // and 12.
    plan.table.ReportSlotTitle[at(kSlots)].clear();
    plan.table.ReportSlotKind[at(kSlots)].clear();
    return plan;
}

int reportSlotOfChoice(const startup::ReportSlotTable& table, int itemIndex, const std::string& text) {
    if (itemIndex >= 0) {
        int used = 0;
        // used grows only at slots with a title: with titles in 1, 3 and 4, itemIndex 1 passes
        // slot 1, skips 2 and returns 3.
        for (int n = 1; n <= kSlots; ++n)
            if (!table.ReportSlotTitle[at(n)].empty() && used++ == itemIndex) return n;
        return 0;
    }
    // The test for empty text matters, as an empty text would otherwise match the first free slot.
    for (int n = 1; n <= kSlots; ++n)
        if (!text.empty() && table.ReportSlotTitle[at(n)] == text) return n;
    return 0;
}

}  // namespace paperwork
