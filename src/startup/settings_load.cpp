/*
 * Runs both file reads, costs before settings, inside one hold of the settings lock, and lets the
 * user save only if that lock was obtained.
 */
#include "startup/settings_load.h"

#include "forms/std_controls.h"
#include "startup/costs_file.h"
#include "startup/lock_file.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "startup/settings_view.h"
#include "startup/tool_windows_view.h"

namespace startup {

namespace {

void setOkButtons(bool enabled) {
    // The Cost Details button may be absent; the settings side is switched regardless.
    if (forms::TButton* ok = costDetailsOkButton()) ok->setEnabled(enabled);
    settings().setSavingEnabled(enabled);
}

}  // namespace

void costsettingsread2() { readCostsFile(run().DataFolder + "costs.dat"); }

void settingsread2() { readSettingsFile(run().DataFolder + "settings.dat"); }

void loadSettingsUnderLock(const std::function<void()>& read) {
    run().ReadWriteMode = true;
    withLock(kCostSettingsLock, run().DataFolder + kCostSettingsLock.file, [&](bool locked) {
        // Set before reading, so the buttons already match the lock if read throws.
        setOkButtons(locked);
        read();
    });
}

void settingsread() {
    loadSettingsUnderLock([] {
        costsettingsread2();
        settingsread2();
    });
}

void costsettingsread() { settingsread(); }

}  // namespace startup
