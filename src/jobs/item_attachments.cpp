/*
 * Opens an item's attached file unless it would run as a program, and words the counter of a note.
 * openAttachedFile asks isProgram first and hands over only what that test lets through.
 */
#include "jobs/item_attachments.h"

#include "forms/dialogs.h"
#include "jobs/item_fields.h"
#include "rtl/file_system.h"
#include "rtl/text.h"

#include <filesystem>
#include <system_error>

namespace jobs {

namespace {

bool isLauncherName(const std::string& path) { return rtl::SameText(rtl::ExtractFileExt(path), ".desktop"); }

bool isProgram(const std::string& path) {
    if (rtl::FileIsExecutable(path) || isLauncherName(path)) return true;
    std::error_code error;
    // Resolves links, so that a plain name pointing at a launcher is recognised; if resolving
    // fails, the tests above alone decide.
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return !error && isLauncherName(target.string());
}

}  // namespace

void openAttachedFile(const std::string& path) {
    if (path.empty()) return;
    if (isProgram(path)) {
        forms::MessageDlg("This file is a program and is not opened from the job sheet: " + path,
                          forms::TMsgDlgType::mtWarning, forms::mbOK);
        return;
    }
    forms::OpenLocalFile(path);
}

std::string noteCounterCaption(const std::string& note) {
    // The cast keeps the subtraction signed: 300 characters give -45, not a huge unsigned number.
    return "Characters left: " + std::to_string(kNoteLimit - static_cast<int>(note.size()));
}

}  // namespace jobs
