#include "startup/settings_change.h"

#include "forms/dialogs.h"
#include "rtl/errors.h"
#include "startup/lock_file.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "startup/settings_load.h"

namespace startup {

const char* const kSettingsChangeNotSavedText =
    "The costs and settings are in use by another user, so the change to the settings has not been saved.";

const LockRow& settingsChangeLock() {
    static const LockRow row = [] {
        LockRow r = kCostSettingsLock;
        r.advice =
            " Please ensure this user has closed their settings or cost settings dialog box, then press 'Yes' if"
            " this has been done and you want to save the change to the settings, otherwise press 'No'.";
        r.declineClearsReadWriteMode = false;
        r.workWithoutLock = false;
        return r;
    }();
    return row;
}

namespace {

void takeAndChange(const SettingsChangeSteps& steps, bool& held, bool& written) {
    withLock(settingsChangeLock(), run().DataFolder + settingsChangeLock().file, [&](bool locked) {
        if (!locked) return;
        held = true;
        settingsread2();
        if (!steps.change()) return;
        try {
            settingswrite();
        } catch (...) {
            if (steps.failed) steps.failed();
            throw;
        }
        written = true;
        if (steps.written) steps.written();
    });
}

}  // namespace

bool saveSettingsChange(const std::function<bool()>& change) { return saveSettingsChange({change, {}, {}}); }

bool saveSettingsChange(const SettingsChangeSteps& steps) {
    bool held = false;
    bool written = false;
    // A lock that cannot even be created (the data folder gone or not writable) is a file error;
    // it is told like a lock that is not taken, and the caller keeps what it was saving.
    try {
        takeAndChange(steps, held, written);
    } catch (const rtl::EInOutError& e) {
        if (held) throw;
        forms::MessageDlg(e.what(), forms::TMsgDlgType::mtError, forms::mbOK);
        return false;
    }
    if (!held) forms::MessageDlg(kSettingsChangeNotSavedText, forms::TMsgDlgType::mtInformation, forms::mbOK);
    return written;
}

}  // namespace startup
