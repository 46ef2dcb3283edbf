// What follows the closing of the Cost Details window: OK saves settings.dat and costs.dat,
// refills the choice combos and offers to re-price the open job sheet; Cancel offers to read the
// saved settings and costs back.
#include "windows/settings/form9.h"

#include "costing/job_totals.h"
#include "costing/stored_totals.h"
#include "costing/tallies.h"
#include "costing/tally_order.h"
#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/costs_file.h"
#include "startup/lock_file.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "windows/settings/settings_files_write.h"
#include "startup/settings_load.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

namespace {

constexpr const char* kRepriceQuestion =
    "Would you like to update your current Job/Quote with the changes to the costs (if applicable) ?";
constexpr const char* kNotSavedText = "The costs were not saved.";

void reportAndGoOn(const std::exception& e) {
    if (dynamic_cast<const forms::HostFailure*>(&e)) throw;
    forms::Application->HandleException(e);
}

// Every choice combo of the item editors, the job window and the ink dialog: the write sorts every
// list in place, and the packaging row finds its item by its index in the Run Details list.
void refillAllChoiceCombos() {
    Form4->updatecombos();
    Form4->refillChoiceCombos();
}

void readBothFiles() {
    startup::loadSettingsUnderLock([] {
        startup::costsettingsread2();
        startup::settingsread2();
        Form9->rememberFiles();
    });
}

}  // namespace

void TForm9::rememberFiles() { settings_files::remember(settingsAtRead_, costsAtRead_); }

// The write holds the settings lock, and replaces files that another user saved since this
// window's read only when the user says so. False when nothing was written.
bool TForm9::saveCostFiles() { return settings_files::writeBoth(settingsAtRead_, costsAtRead_, kNotSavedText); }

// This window's own order: the job totals run before the stored totals, and the shipping lines
// of the Settings Details window's re-pricing are not part of it.
void TForm9::repriceOpenJob() {
    Form4->updatecombos();
    costing::runTallies(costing::NumericOrder, "g");
    costing::est_tallytot();
    costing::estr_ext();
    TForm1b& j = *Form1b;
    for (forms::TEdit* e : {j.Edit16, j.Edit17, j.Edit18, j.Edit19, j.Edit42, j.Edit24, j.Edit25, j.Edit26})
        e->setText("0.00");
    for (int n = 86; n <= 109; ++n)
        if (auto* e = dynamic_cast<forms::TEdit*>(j.FindComponent("Edit" + rtl::IntToStr(n)))) e->setText("0.00");
    costing::est_tally();
    costing::cost_tally();
}

void TForm9::showAgain() {
    if (ShowModal() == forms::mrOk)
        OKroutine();
    else
        Cancelroutine();
}

void TForm9::OKroutine() {
    if (!saveCostFiles()) {
        // Nothing was written: the window comes back with every change still in it.
        showAgain();
        return;
    }
    refillAllChoiceCombos();
    if (!Form1->JobSheetOpen ||
        forms::MessageDlg(kRepriceQuestion, forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) != forms::mrYes)
        return;
    // A row that cannot be priced is reported; the costs are saved all the same.
    try {
        repriceOpenJob();
    } catch (const std::exception& e) {
        reportAndGoOn(e);
    }
}

// The settings lock is never deleted here: the reads release their own, so a lock file found now
// belongs to another user. "No" shows the window again until the user leaves through OK or Yes.
void TForm9::Cancelroutine() {
    startup::RunState& state = startup::run();
    while (state.SettingsChanged) {
        if (!Button7->Enabled()) {
            state.QuietLocks = true;
            state.SettingsChanged = false;
            return;
        }
        if (forms::MessageDlg("Disregard changes to Costs?", forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) ==
            forms::mrYes) {
            state.QuietLocks = true;
            readBothFiles();
            refillAllChoiceCombos();
            state.SettingsChanged = true;
            return;
        }
        if (ShowModal() == forms::mrOk) {
            OKroutine();
            return;
        }
    }
}
