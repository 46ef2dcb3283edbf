#include "windows/settings/form4.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "startup/run_state.h"

namespace {

void showOnPage(forms::TTabSheet* page, bool general) {
    Form4->Label198->setCaption(general ? "tab7" : "");
    Form4->PageControl1->setActivePage(page);
    if (Form4->ShowModal() == forms::mrOk)
        Form4->OKroutine();
    else
        Form4->Cancelroutine();
}

}  // namespace

// Every opener reads the settings again, so every opener starts from an unchanged window.
void openSettingsDetails(forms::TTabSheet* page, bool general) {
    startup::RunState& state = startup::run();
    state.QuietLocks = false;
    state.SettingsChanged = false;
    Form4->Label198->setCaption(general ? "tab7" : "");
    Form4->readSettingsForEditing();
    showOnPage(page, general);
}
