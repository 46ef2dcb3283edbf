#pragma once

#include <string>

// The write of both settings files by the Settings Details and Cost Details windows, which share
// one lock and one lost-update rule.
namespace settings_files {

// settings.dat and costs.dat of the data folder as they are now ("" for a missing file).
void remember(std::string& settingsAtRead, std::string& costsAtRead);

// Takes the settings lock (notSavedText in an error box when it stays held), asks before replacing
// files another user saved since the snapshot, writes both files and takes a new snapshot. False
// when nothing was written.
bool writeBoth(std::string& settingsAtRead, std::string& costsAtRead, const char* notSavedText);

}  // namespace settings_files
