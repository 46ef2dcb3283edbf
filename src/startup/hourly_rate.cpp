/*
 * Saves a new hourly rate into costs.dat under the shared cost/settings lock. hourlyRateLock
 * supplies the terms for taking it, and saveHourlyRate puts the rate in the window's field whether
 * or not the file gets written.
 */
#include "startup/hourly_rate.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "startup/costs_file.h"
#include "startup/lock_file.h"
#include "startup/run_state.h"
#include "startup/tool_windows_view.h"

namespace startup {

const char* const kHourlyRateNotSavedText =
    "The costs and settings are in use by another user, so the new hourly rate has not been saved. It holds "
    "only until this program is closed.";

const LockRow& hourlyRateLock() {
    // Copies the shared row on the first call, so the lock file stays the same and just the advice
    // and the two decline rules differ.
    static const LockRow row = [] {
        LockRow r = kCostSettingsLock;
        r.advice =
            " Please ensure this user has closed their settings or cost settings dialog box, then press 'Yes' if"
            " this has been done and you want to save the new hourly rate, otherwise press 'No'.";
        r.declineClearsReadWriteMode = false;
        r.workWithoutLock = false;
        return r;
    }();
    return row;
}

bool saveHourlyRate(const std::string& rate) {
    bool written = false;
    withLock(hourlyRateLock(), run().DataFolder + hourlyRateLock().file, [&](bool locked) {
        if (!locked) return;
        try {
            // Must come before the field is set, because the read refills the window and would
            // replace the new rate with the stored one.
            readCostsFile(run().DataFolder + "costs.dat");
        } catch (...) {
            // A costs file that cannot be read is not rewritten; the rate still holds for this run.
            prepressHourlyField()->setText(rate);
            // Passes the error on to the caller, so the message box below is skipped; the lock is
            // released as withLock unwinds.
            throw;
        }
        prepressHourlyField()->setText(rate);
        costsettingswrite();
        written = true;
    });
    // Reached without a write when the lock was not obtained, since withLock then does not run the
    // work at all.
    if (!written) {
        prepressHourlyField()->setText(rate);
        forms::MessageDlg(kHourlyRateNotSavedText, forms::TMsgDlgType::mtInformation, forms::mbOK);
    }
    return written;
}

}  // namespace startup
