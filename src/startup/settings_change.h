#pragma once

#include <functional>
#include <string>

// One change to settings.dat saved while other copies of the program may be working on the same
// files: the page margins, and the report slots that the report editors register.
namespace startup {

struct LockRow;

// The taker of the cost/settings lock for a settings change: the shared lock file and its
// question, but declining to break another user's lock drops only this save (the run stays
// read-write) and the change never runs without the lock.
const LockRow& settingsChangeLock();

// Saves one change to the settings. Under the cost/settings lock, settings.dat is read afresh into
// the Settings Details window, so that what other users saved meanwhile is kept; then change runs
// on the controls and settings.dat is written through settingswrite. A change that returns false
// declines: nothing is written. Without the lock the change does not run, nothing is written and a
// box says so. True when the settings were written.
bool saveSettingsChange(const std::function<bool()>& change);

// A settings change with work of its own on either side of the write, all under the lock: change
// as above; written runs once settings.dat holds the change; failed runs when the write throws,
// before the exception goes on to the caller.
struct SettingsChangeSteps {
    std::function<bool()> change;
    std::function<void()> written;
    std::function<void()> failed;
};
bool saveSettingsChange(const SettingsChangeSteps& steps);

extern const char* const kSettingsChangeNotSavedText;

}  // namespace startup
