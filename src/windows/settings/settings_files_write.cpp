/*
 * Saves the two settings files together and guards against overwriting another user's save. The
 * caller keeps the two snapshot strings between calls: remember fills them when the settings are
 * read, and writeBoth compares them with the files on disk, then refreshes them after writing.
 */
#include "windows/settings/settings_files_write.h"

#include "forms/dialogs.h"
#include "forms/application.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/costs_file.h"
#include "startup/lock_file.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"

#include <exception>

namespace settings_files {

namespace {

constexpr const char* kOverwriteQuestion =
    "Another user has saved changes to the settings since you opened them. Replace their changes with yours?";

// A missing file and an empty one compare as equal.
std::string fileBytes(const std::string& path) { return rtl::FileExists(path) ? rtl::readWholeFile(path) : ""; }

}  // namespace

void remember(std::string& settingsAtRead, std::string& costsAtRead) {
    settingsAtRead = fileBytes(startup::run().DataFolder + "settings.dat");
    costsAtRead = fileBytes(startup::run().DataFolder + "costs.dat");
}

bool writeBoth(std::string& settingsAtRead, std::string& costsAtRead, const char* notSavedText) {
    const std::string data = startup::run().DataFolder;
    startup::LockTake take = startup::takeLock(startup::kCostSettingsLock, data + startup::kCostSettingsLock.file);
    if (take.outcome != startup::LockOutcome::Taken) {
        forms::MessageDlg(notSavedText, forms::TMsgDlgType::mtError, forms::mbOK);
        return false;
    }
    // Compared only once the lock is held, so that another user of the same lock cannot save
    // between the comparison and the write.
    const bool othersSaved =
        fileBytes(data + "settings.dat") != settingsAtRead || fileBytes(data + "costs.dat") != costsAtRead;
    if (othersSaved &&
        forms::MessageDlg(kOverwriteQuestion, forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) != forms::mrYes)
        return false;
    try {
        startup::settingswrite();
        startup::costsettingswrite();
    } catch (const forms::HostFailure&) {
        throw;
    } catch (const std::exception& e) {
        forms::MessageDlg(e.what(), forms::TMsgDlgType::mtError, forms::mbOK);
        // The first file may already be written when the second fails. The new snapshot keeps the
        // next attempt from taking that write for another user's.
        remember(settingsAtRead, costsAtRead);
        return false;
    }
    remember(settingsAtRead, costsAtRead);
    return true;
}

}  // namespace settings_files
