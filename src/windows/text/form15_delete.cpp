// Deleting a report slot: the renames of its files and of the later slots' files, the table, the
// menus and settings.dat, done wholly or not at all.
#include "windows/text/form15.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "paperwork/text/report_slot_files.h"
#include "paperwork/text/report_slot_plan.h"
#include "startup/run_state.h"
#include "startup/settings_change.h"
#include "startup/settings_file.h"
#include "startup/settings_file_windows.h"
#include "startup/settings_load.h"
#include "windows/main/form1.h"

const char* const kReportsChangedText = "Another user has changed the reports; please choose the report again.";

namespace {

void setTable(const startup::ReportSlotTable& table) {
    startup::reportSlotTable() = table;
    for (int n = 1; n <= 12; ++n)
        startup::setReportMenuItems(n, table.ReportSlotTitle[static_cast<std::size_t>(n - 1)]);
}

}  // namespace

// The slot is found in the table the list was filled from; the fresh read under the lock must
// still hold the same title there, or another copy moved the reports since.
bool TForm15::deletereport() {
    const std::string title = ComboBox1->Text();
    const int k = paperwork::reportSlotOfChoice(startup::reportSlotTable(), ComboBox1->ItemIndex(), title);
    if (k == 0) return false;

    bool changedElsewhere = false;
    std::string failure;
    startup::ReportSlotTable before;
    paperwork::SlotFileRenamer renamer(startup::run().DataFolder);
    const bool written = startup::saveSettingsChange(startup::SettingsChangeSteps{
        .change =
            [&] {
                before = startup::reportSlotTable();
                if (before.ReportSlotTitle[static_cast<std::size_t>(k - 1)] != title) {
                    changedElsewhere = true;
                    return false;
                }
                const paperwork::ReportSlotDeletion plan = paperwork::planReportSlotDeletion(before, k);
                if (!Form1->dell(k, renamer) || !renamer.run(plan.templates)) {
                    failure = renamer.failure();
                    renamer.undo();
                    return false;
                }
                setTable(plan.table);
                return true;
            },
        .written = [&] { renamer.removeSetAside(); },
        .failed =
            [&] {
                renamer.undo();
                setTable(before);
            },
    });
    if (changedElsewhere)
        forms::MessageDlg(kReportsChangedText, forms::TMsgDlgType::mtInformation, forms::mbOK);
    else if (!failure.empty())
        forms::MessageDlg("The report could not be deleted: " + failure + ". Nothing has been changed.",
                          forms::TMsgDlgType::mtError, forms::mbOK);
    if (written) startup::settingsread();
    return written;
}
