/*
 * Keeps the list of recently saved job files in step in three places: the array in the run flags,
 * the File menu and history.dat. Both functions that change the list work in the same order,
 * array, then menu, then file, so a write that throws leaves the first two already agreeing.
 * Reading and composing the file's text touch no shared state.
 */
#include "jobs/recent_files.h"

#include "forms/dialogs.h"
#include "forms/menus.h"
#include "rtl/file_names.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/data_folder_move.h"
#include "startup/main_window_view.h"
#include "startup/run_flags_view.h"
#include "startup/run_state.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace jobs {

void menusave() {
    const std::string saved = startup::sheetFileName();
    const RecentFileList old = startup::runFlags().RecentFiles;
    RecentFileList updated{};
    // With A, B, C, D in the list, saving C gives C, A, B, D. Saving E gives E, A, B, C: next has
    // reached 4 when D comes up, so D is dropped.
    updated[0] = saved;
    // An entry equal to the saved file leaves its place; the gaps of missing files stay.
    std::size_t next = 1;
    for (const std::string& entry : old)
        if (entry != saved && next < updated.size()) updated[next++] = entry;
    startup::runFlags().RecentFiles = updated;
    showRecentFiles();
    rtl::writeWholeFile(startup::run().DataFolder + "history.dat", recentFilesText(updated));
}

void forgetRecentFiles(const std::vector<std::string>& deleted) {
    const auto wasDeleted = [&deleted](const std::string& entry) {
        for (const std::string& file : deleted)
            if (rtl::ExtractFileName(entry) == rtl::ExtractFileName(file) &&
                startup::sameFolder(rtl::ExtractFilePath(entry), rtl::ExtractFilePath(file)))
                return true;
        return false;
    };
    bool changed = false;
    for (std::string& entry : startup::runFlags().RecentFiles) {
        // An existing gap is skipped first, so it does not count as a change. The disk is asked
        // last, only about entries that match a deleted file; one that still exists keeps its
        // place.
        if (entry.empty() || !wasDeleted(entry) || rtl::FileExists(entry)) continue;
        entry.clear();
        changed = true;
    }
    if (!changed) return;
    showRecentFiles();
    rtl::writeWholeFile(startup::run().DataFolder + "history.dat", recentFilesText(startup::runFlags().RecentFiles));
}

RecentFileList readRecentFiles(const std::string& bytes, const std::function<bool(const std::string&)>& fileExists) {
    RecentFileList entries{};
    rtl::TextFileReader reader = rtl::TextFileReader::fromContent(bytes);
    for (std::string& entry : entries) {
        if (reader.eof()) break;
        std::string line = reader.readLine();
        if (fileExists(line)) entry = std::move(line);
    }
    return entries;
}

std::string recentFilesText(const RecentFileList& entries) {
    std::string text;
    for (const std::string& entry : entries)
        if (!entry.empty()) text += entry + "\r\n";
    return text;
}

std::string recentFileCaption(std::size_t k, const std::string& entry) {
    const std::string prefix = std::to_string(k + 1) + ". ";
    // The doubling of "&" below comes after filetrunc, which therefore works on the name itself
    // and not on doubled pairs.
    if (entry.empty()) return prefix;
    // A menu caption underlines the letter after "&"; "&&" shows one "&", as typed.
    return prefix + rtl::StringReplaceAll(startup::filetrunc(rtl::textOfFileName(entry)), "&", "&&");
}

void showRecentFiles() {
    const startup::MainMenus menus = startup::mainMenus();
    const auto& items = menus.Filenames;
    bool anyShown = false;
    // The menu's items set the count and the same k indexes the list, so there must be no more
    // items than entries.
    for (std::size_t k = 0; k < std::size(items); ++k) {
        const std::string& entry = startup::runFlags().RecentFiles[k];
        items[k]->setCaption(recentFileCaption(k, entry));
        items[k]->setVisible(!entry.empty());
        anyShown = anyShown || !entry.empty();
    }
    menus.N4->setVisible(anyShown);
}

}  // namespace jobs
