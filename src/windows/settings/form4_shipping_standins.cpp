#include "forms/com_controls.h"
#include "startup/run_state.h"
#include "windows/settings/form4.h"

// The smallest bodies of the window's common change handler and of its opener, which the rest of
// the window defines; the Shipping tab calls both by name.
void TForm4::ComboBox5Change(forms::TObject*) { startup::run().SettingsChanged = true; }

void openSettingsDetails(forms::TTabSheet* page, bool) {
    startup::run().QuietLocks = false;
    startup::run().SettingsChanged = false;
    Form4->PageControl1->setActivePage(page);
    Form4->ShowModal();
}
