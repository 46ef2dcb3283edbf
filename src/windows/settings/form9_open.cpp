// Opening the Cost Details window: the "Edit Costs" menu items, the "Costs" tool panel and the
// welcome window's link.
#include "windows/settings/form9.h"

#include "forms/com_controls.h"
#include "forms/form.h"
#include "startup/run_state.h"
#include "startup/settings_load.h"

// Every menu opener reads the settings and costs again, so every opener starts from an unchanged
// window; "Press/Digital Printers..." included, whose changes a stale flag would otherwise
// offer to discard after a read that already discarded them.
void openCostDetails(forms::TTabSheet* page) {
    startup::RunState& state = startup::run();
    state.QuietLocks = false;
    state.SettingsChanged = false;
    startup::loadSettingsUnderLock([] {
        startup::costsettingsread2();
        startup::settingsread2();
        Form9->rememberFiles();
    });
    showCostDetails(page);
}

void showCostDetails(forms::TTabSheet* page) {
    Form9->PageControl1->setActivePage(page);
    if (Form9->ShowModal() == forms::mrOk)
        Form9->OKroutine();
    else
        Form9->Cancelroutine();
}
