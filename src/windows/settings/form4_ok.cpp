// What follows the closing of the Settings Details window: OK saves settings.dat and costs.dat,
// re-prices the open job sheet when asked, saves path.dat and refills the choice combos; Cancel
// offers to read the saved settings back.
#include "windows/settings/form4.h"

#include "costing/job_totals.h"
#include "costing/outwork_shipping.h"
#include "costing/stored_totals.h"
#include "costing/tally_order.h"
#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/costs_file.h"
#include "startup/data_folder_move.h"
#include "startup/date_order.h"
#include "startup/lock_file.h"
#include "startup/path_file.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "windows/settings/settings_files_write.h"
#include "startup/settings_load.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace {

constexpr const char* kRepriceQuestion =
    "Would you like to update your current Job/Quote with the changes to the costs (if applicable) ?";
constexpr const char* kNotSavedText = "The settings were not saved.";

bool itemEditorOpen() { return Form2->Visible() || Form48->Visible(); }

// The texts of the item editors' combo boxes: a settings read sets some of them to the defaults,
// which must not reach an item open in an editor. Combo texts set from code fire nothing.
class EditorChoices {
public:
    EditorChoices() {
        for (forms::TForm* editor : {static_cast<forms::TForm*>(Form2), static_cast<forms::TForm*>(Form48)})
            for (int i = 0; i < editor->ComponentCount(); ++i)
                if (auto* c = dynamic_cast<forms::TComboBox*>(editor->Components(i))) kept_.emplace_back(c, c->Text());
    }
    void restore() const {
        for (const auto& [combo, text] : kept_) combo->setText(text);
    }

private:
    std::vector<std::pair<forms::TComboBox*, std::string>> kept_;
};

void reportAndGoOn(const std::exception& e) {
    if (dynamic_cast<const forms::HostFailure*>(&e)) throw;
    forms::Application->HandleException(e);
}

}  // namespace

void TForm4::rememberFiles() { settings_files::remember(settingsAtRead_, costsAtRead_); }

void TForm4::readSettingsForEditing() {
    TrackingPause pause(*this);
    const bool keepEditor = itemEditorOpen();
    const EditorChoices choices;
    startup::loadSettingsUnderLock([this] {
        startup::costsettingsread2();
        startup::settingsread2();
        rememberFiles();
    });
    if (keepEditor) choices.restore();
}

// The re-pricing of every stored slot with the new settings. The choice combos are refilled first:
// the packaging row finds an item by its index in the Run Details window's list.
void TForm4::repriceOpenJob() {
    updatecombos();
    refillChoiceCombos();
    costing::runTallies(costing::NumericOrder, "g");
    costing::estr_ext();
    costing::priceOutworkLines();
    TForm1b& j = *Form1b;
    for (forms::TEdit* e : {j.Edit16, j.Edit17, j.Edit18, j.Edit19, j.Edit24, j.Edit25, j.Edit26, j.Edit42})
        e->setText("0.00");
    for (int n = 86; n <= 109; ++n)
        if (auto* e = dynamic_cast<forms::TEdit*>(j.FindComponent("Edit" + rtl::IntToStr(n)))) e->setText("0.00");
    costing::est_tally();
    costing::cost_tally();
    j.Edit13->setText(startup::reorderDate(j.Edit13->Text(), ComboBox30->Text()));
}

// The write holds the settings lock, and replaces files that another user saved since this
// window's read only when the user says so. False when nothing was written.
bool TForm4::saveSettingsFiles() { return settings_files::writeBoth(settingsAtRead_, costsAtRead_, kNotSavedText); }

void TForm4::showAgain() {
    if (ShowModal() == forms::mrOk)
        OKroutine();
    else
        Cancelroutine();
}

void TForm4::OKroutine() {
    startup::RunState& state = startup::run();
    if (!saveSettingsFiles()) {
        // Nothing was written: the window comes back with every change still in it, and the sheet
        // keeps the prices of the settings it was priced with.
        showAgain();
        return;
    }
    // The sheet is re-priced only with settings that are saved. An item open in an editor (a new
    // stock made from the guided editor) keeps its fields and costs: the slots are not re-priced
    // under it.
    if (Form1->JobSheetOpen && !itemEditorOpen() &&
        forms::MessageDlg(kRepriceQuestion, forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes) {
        // A row that cannot be priced is reported; the settings are saved all the same.
        try {
            repriceOpenJob();
        } catch (const std::exception& e) {
            reportAndGoOn(e);
        }
    }
    try {
        for (int c = 0; c < startup::kPathFileColumns; ++c)
            state.JobListColumnWidths[static_cast<std::size_t>(c)] = Form1->StringGrid1->ColWidths(c);
        startup::writepath();
    } catch (const std::exception& e) {
        reportAndGoOn(e);
    }
    // The move starts only once the settings are saved in the folder it copies; until it has
    // copied every file, path.dat keeps naming that folder (writepath above).
    if (state.DataFolderChanged) startup::startDataFolderMove();
    refillChoiceCombos();
    const std::string method = ComboBox35->Text();
    const bool destination =
        method == "Destination" || method == "Destination and Weight" || method == "Destination and Cost";
    const bool offered = destination && Form1b->ComboBox2->Text() == "Ship by Courier";
    Form1b->ComboBox11->setEnabled(offered);
    Form1b->Label52->setEnabled(offered);
    state.FolderMoveStarted = false;
}

// The settings lock is never deleted here: the reads release their own, so a lock file found now
// belongs to another user.
void TForm4::Cancelroutine() {
    startup::RunState& state = startup::run();
    if (!state.SettingsChanged) return;
    if (!Button4->Enabled()) {
        state.QuietLocks = true;
        state.SettingsChanged = false;
        return;
    }
    if (forms::MessageDlg("Disregard changes to settings?", forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) !=
        forms::mrYes) {
        showAgain();
        return;
    }
    state.QuietLocks = true;
    readSettingsForEditing();
    state.SettingsChanged = true;
}
