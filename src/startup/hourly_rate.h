#pragma once

#include <string>

// The shop's hourly charge-out rate (line 111 of costs.dat, the Cost Details window's Edit7) saved
// from the labour calculator while other copies of the program may be working on the same files.
namespace startup {

struct LockRow;

// The calculator's taker of the cost/settings lock: the shared lock file and its question, but
// declining to break another user's lock drops only this save (the run stays read-write) and the
// work never runs without the lock.
const LockRow& hourlyRateLock();

// Saves rate (a number text) as the hourly rate. Under the cost/settings lock, costs.dat is read
// afresh into the Cost Details window, so that what other users saved meanwhile is kept, Edit7
// takes the rate and costs.dat is written through costsettingswrite; settings.dat is left alone.
// Without the lock nothing is written, Edit7 still takes the rate and a box says that it holds
// only until the program closes. True when the rate was written.
bool saveHourlyRate(const std::string& rate);

extern const char* const kHourlyRateNotSavedText;

}  // namespace startup
