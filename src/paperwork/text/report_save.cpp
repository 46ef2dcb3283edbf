/*
 * Saves a report into one of twelve slots within a single settings change. saveReport first
 * settles which slot may be used, asking or telling the user where the slot table has changed,
 * then hands that slot to the caller's writeFiles, and only after success updates the menus and
 * the table. writeReportBands turns editors into Rich Text and writes them as one group; its bool
 * result is of the kind writeFiles must return.
 */
#include "paperwork/text/report_save.h"

#include "forms/dialogs.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/rtf_writer.h"
#include "rtl/errors.h"
#include "rtl/file_group.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"
#include "startup/settings_change.h"
#include "startup/settings_file.h"

#include <utility>

namespace paperwork {

const char* const kNoMoreReportsText =
    "Please note you cannot add any more reports, as you have reached the maximum of 12";

std::string movedReportText(int takenSlot, int savedSlot) {
    return "Another user has added a report in slot " + std::to_string(takenSlot) + "; this report is saved as slot " +
           std::to_string(savedSlot) + ".";
}

std::string slotChangedQuestion(int slot, const std::string& titleNow) {
    if (titleNow.empty())
        return "Another user has deleted this report since you opened it. Save it in slot " + std::to_string(slot) +
               " again?";
    return "Another user has changed the reports since you opened this one: slot " + std::to_string(slot) +
           " now holds \"" + titleNow + "\". Replace that report with yours?";
}

std::string slotTitle(int slot) {
    return slot >= 1 && slot <= 12 ? startup::reportSlotTable().ReportSlotTitle[static_cast<std::size_t>(slot - 1)]
                                   : std::string();
}

namespace {

// The slot after the highest one with a title, as settings.dat now holds them; 13 when all twelve
// are used.
int nextFreeSlot() {
    // Gaps are passed over: with titles in slots 1, 2 and 5 the result is 6, not 3.
    const startup::ReportSlotTable& table = startup::reportSlotTable();
    int highest = 0;
    for (int n = 1; n <= 12; ++n)
        if (!table.ReportSlotTitle[static_cast<std::size_t>(n - 1)].empty()) highest = n;
    return highest + 1;
}

bool slotTaken(int slot) { return !slotTitle(slot).empty(); }

// A report that was not new goes back into its slot only while the slot holds what it held when
// the editor opened, or when the user says so.
bool slotStillOurs(const ReportToSave& report) {
    // A new report is checked by slotTaken in saveReport instead, and without titleAtOpen there is
    // nothing to compare with.
    if (report.isNew || !report.titleAtOpen) return true;
    const std::string now = slotTitle(report.slot);
    // Titles alone are compared, so a slot with the same title counts as unchanged whatever else
    // in it differs.
    if (now == *report.titleAtOpen) return true;
    return forms::MessageDlg(slotChangedQuestion(report.slot, now), forms::TMsgDlgType::mtConfirmation,
                             forms::mbYesNo) == forms::mrYes;
}

}  // namespace

// The order keeps a failure harmless: the files first, then the registration, then settings.dat,
// so that no menu entry or title ever points at files that were not written.
int saveReport(const ReportToSave& report, const std::function<bool(int slot)>& writeFiles) {
    // Captured by reference below, so that a move to another slot inside the lambda reaches the
    // final return.
    int slot = report.slot;
    const bool saved = startup::saveSettingsChange([&] {
        if (!slotStillOurs(report)) return false;
        // A new report meant for slot 4, when slots 1 to 4 now have titles, moves to slot 5. If
        // slot 12 has a title, free is 13 and the save stops before any file is written.
        if (report.isNew && slotTaken(slot)) {
            const int free = nextFreeSlot();
            if (free > 12) {
                forms::MessageDlg(kNoMoreReportsText, forms::TMsgDlgType::mtWarning, forms::mbOK);
                return false;
            }
            forms::MessageDlg(movedReportText(slot, free), forms::TMsgDlgType::mtInformation, forms::mbOK);
            slot = free;
        }
        if (!writeFiles(slot)) return false;
        startup::run().CurrentReportSlot = slot;
        registerReportSlot(slot, report.title, report.type);
        // Must follow registerReportSlot, which sets the kind to "#"; the other way round a
        // graphic report's "Y" would be lost.
        if (slot >= 1 && slot <= 12)
            startup::reportSlotTable().ReportSlotKind[static_cast<std::size_t>(slot - 1)] = report.kind;
        return true;
    });
    if (!saved) return 0;
    startup::run().CurrentReportSlot = slot;
    return slot;
}

// Changes the menus and the table in memory only. Within saveReport the surrounding
// saveSettingsChange takes the table to settings.dat, so a call from elsewhere needs its own way
// of storing it.
void registerReportSlot(int slot, const std::string& title, const std::string& type) {
    if (slot < 1 || slot > 12) return;
    const auto i = static_cast<std::size_t>(slot - 1);
    const startup::MainMenus menus = startup::mainMenus();
    menus.rep[i]->setVisible(true);
    menus.pep[i]->setVisible(true);
    menus.rep[i]->setCaption(title + "...");
    menus.pep[i]->setCaption("Print/Edit " + title + "...");
    startup::ReportSlotTable& table = startup::reportSlotTable();
    table.ReportSlotTitle[i] = title;
    table.ReportVariableType[i] = type;
    table.ReportSlotKind[i] = "#";
}

bool writeReportBands(const std::vector<BandToWrite>& bands) {
    // Every band is converted before the group write begins, so no file is replaced while another
    // is still being formed.
    std::vector<std::pair<std::string, std::string>> files;
    for (const BandToWrite& band : bands)
        files.emplace_back(band.path, forms::writeRtf(band.editor->document(), band.editor->writeOptions()));
    try {
        rtl::atomicRewriteGroup(files);
        return true;
    } catch (const rtl::Exception& e) {
        // The error ends here as a message and false, which saveReport takes as the signal to
        // register nothing.
        forms::MessageDlg(e.what(), forms::TMsgDlgType::mtError, forms::mbOK);
        return false;
    }
}

}  // namespace paperwork
