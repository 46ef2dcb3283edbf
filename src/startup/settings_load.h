#pragma once

#include <functional>

// Loading the shop's costs and settings under the settings lock "costsettings.lok".
namespace startup {

// Reads costs.dat into the Cost Details window and settings.dat into the Settings Details
// window. The settings load runs them while it holds the lock, or read-only without it.
void costsettingsread2();
void settingsread2();

// The settings load: ReadWriteMode becomes true; the lock is taken by its row's rules; holding
// it, the OK buttons of the Settings Details and Cost Details windows are enabled and read runs;
// without it (the user declined to break it, or it held an empty line) the OK buttons are
// disabled and read runs all the same. The lock is released before this returns, also when
// read throws.
void loadSettingsUnderLock(const std::function<void()>& read);

// loadSettingsUnderLock with costsettingsread2 followed by settingsread2.
void settingsread();
// The same operation, step for step, under the name that the Cost Details openers use.
void costsettingsread();

}  // namespace startup
