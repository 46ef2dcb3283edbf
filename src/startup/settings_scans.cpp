/*
 * Finds the saved jobs that use a settings item and asks the user before it is deleted. An entry
 * scan passes a per-file reader to scanJobList, which walks the job list and calls the reader for
 * each job file that exists. The reader loads just the lines it needs, compares them with the item
 * and appends a row to the shared result grid on a match. confirmSettingsDelete runs such a scan
 * first and picks its question by the answer, so the grid is already filled when the in-use window
 * appears.
 */
#include "startup/settings_scans.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_file_layout.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/file_helpers.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"
#include "startup/tool_windows_view.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace startup {

namespace {

// Just the tenth line of a record, the one with the path, is used by the walk.
constexpr int kJobListRecordLines = 10;
constexpr int kQuoteSlots = 6;
// Records read between two paintings of the progress window.
constexpr int kRecordsPerPaint = 8;

// Header lines kept for the row.
constexpr int kDescriptionLine = 1;
constexpr int kJobNumberLine = 2;
constexpr int kDateLine = 4;
constexpr int kInitiatedByLine = 5;
constexpr int kCompanyLine = 11;
// Not part of the row: insettings2only compares this line. It is also the highest header line
// needed there, so it doubles as the number of lines to read.
constexpr int kDeliveryLine = 21;

// The file's lines 1 to count; lines past its end read as "".
std::vector<std::string> firstLines(const std::string& path, int count) {
    rtl::TextFileReader reader(path);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) lines.push_back(reader.readLine());
    return lines;
}

const std::string& line(const std::vector<std::string>& lines, int number) {
    // File lines count from 1 and the vector from 0. The number is not checked, so it must lie
    // between 1 and the size of `lines`.
    return lines[static_cast<std::size_t>(number - 1)];
}

// The first examined line of a slot (1 to 6 quote, 7 to 12 job).
int examinedLine(int lineNumber, int slotNumber) {
    if (slotNumber <= kQuoteSlots) return lineNumber + jobs::kQuoteBlockLineCount * (slotNumber - 1);
    // Slot 7 lies one job block, not one quote block, after slot 6, hence the quote block taken
    // off again: 100 + 2502 - 417 + 371 = 2556.
    return lineNumber + kQuoteSlots * jobs::kQuoteBlockLineCount - jobs::kQuoteBlockLineCount +
           jobs::kJobBlockLineCount * (slotNumber - kQuoteSlots);
}

bool slotsUse(const std::string& path, int lineNumber, int linesPerSlot, const std::string& item) {
    const int last = examinedLine(lineNumber, jobs::kSlotCount) + linesPerSlot - 1;
    std::vector<int> wanted;
    for (int s = 1; s <= jobs::kSlotCount; ++s)
        for (int k = 0; k < linesPerSlot; ++k) wanted.push_back(examinedLine(lineNumber, s) + k);
    // At least the whole header is read, even when the examined lines end earlier, because the row
    // is built from it.
    const std::vector<std::string> lines = scannedLines(path, std::max(last, jobs::kHeaderLineCount), wanted);
    bool used = false;
    for (int s = 1; s <= jobs::kSlotCount && !used; ++s) {
        // Text left in a slot that is not present does not count as a use.
        if (!scannedSlotPresent(lines, s)) continue;
        for (int k = 0; k < linesPerSlot && !used; ++k) used = line(lines, examinedLine(lineNumber, s) + k) == item;
    }
    // Added after the loops, which stop at the first match, so a job using the item in several
    // slots gets one row.
    if (used) addScannedRow(lines, scannedJobKind(lines));
    return used;
}

// The paint-only host call: Form62 shows its progress while the walk holds the GUI thread, and no
// input or timer runs in between.
void paintProgress() {
    if (forms::Application) forms::Application->ProcessPaintEvents();
}

// Ties the progress window to a scope, so that it closes on an exception too. Copying is disabled
// because a copy's destructor would close the window early.
class ProgressShown {
public:
    ProgressShown() { settingsScanWindow().window->Show(); }
    ~ProgressShown() { settingsScanWindow().window->Close(); }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;
};

}  // namespace

bool scannedSlotPresent(const std::vector<std::string>& lines, int slotNumber) {
    // Surrounding blanks are tolerated, but the case must match: "True" counts as absent.
    return rtl::Trim(line(lines, jobs::presenceLine(slotNumber))) == "TRUE";
}

std::string scannedJobKind(const std::vector<std::string>& lines) {
    bool quote = false, job = false;
    // Slots 2 and 9 present set both flags and give "Both"; slots 2 and 5 give "Quote".
    for (int s = 1; s <= jobs::kSlotCount; ++s)
        if (scannedSlotPresent(lines, s)) (s <= kQuoteSlots ? quote : job) = true;
    if (quote && job) return "Both";
    if (quote) return "Quote";
    if (job) return "Job";
    return "";
}

void addScannedRow(const std::vector<std::string>& lines, const std::string& kind) {
    forms::TStringGrid& grid = settingsScanGrid();
    grid.setRowCount(grid.RowCount() + 1);
    // A fixed row needs another row beneath it, so it can be set only once the grid has two. As
    // scanJobList leaves one row, the first job found goes to row 1.
    if (grid.RowCount() >= 2) grid.setFixedRows(1);
    const int row = grid.RowCount() - 1;
    // The grid's column order, which differs from the order of the lines in the file. `lines` must
    // reach at least to the company line.
    const int columns[] = {kDateLine, kInitiatedByLine, kJobNumberLine, kCompanyLine, kDescriptionLine};
    for (int c = 0; c < 5; ++c) grid.setCells(c, row, line(lines, columns[c]));
    grid.setCells(5, row, kind);
}

// A scan reads thousands of files, and copying the lines it does not look at is most of the work.
std::vector<std::string> scannedLines(const std::string& path, int count, const std::vector<int>& wanted) {
    std::vector<int> header = wanted;
    for (int i = 1; i <= std::min(count, jobs::kHeaderLineCount); ++i) header.push_back(i);
    ScannedLines lines(count, header);
    // Returned as a copy, since the vector that read refers to belongs to the local object.
    return lines.read(path);
}

ScannedLines::ScannedLines(int count, const std::vector<int>& wanted) : lines_(static_cast<std::size_t>(count)) {
    std::vector<bool> keep(static_cast<std::size_t>(count) + 1, false);
    std::vector<int> read = wanted;
    read.insert(read.end(), {kDescriptionLine, kJobNumberLine, kDateLine, kInitiatedByLine, kCompanyLine});
    for (int s = 1; s <= jobs::kSlotCount; ++s) read.push_back(jobs::presenceLine(s));
    // Numbers outside 1 to count are ignored, so callers may pass lines beyond the part they read.
    for (int i : read)
        if (i >= 1 && i <= count) keep[static_cast<std::size_t>(i)] = true;
    for (int i = 1; i <= count; ++i) {
        const bool kept = keep[static_cast<std::size_t>(i)];
        if (runs_.empty() || runs_.back().kept != kept) runs_.push_back({kept, 0});
        ++runs_.back().lines;
    }
}

const std::vector<std::string>& ScannedLines::read(const std::string& path) {
    rtl::TextFileReader reader(path);
    std::size_t at = 0;
    for (const Run& run : runs_) {
        if (!run.kept) {
            reader.skipLines(run.lines);
        } else {
            // Each kept line is overwritten for each file, with "" past the file's end, so nothing
            // of the previous file remains in the reused vector.
            for (int k = 0; k < run.lines; ++k) lines_[at + static_cast<std::size_t>(k)] = reader.readLine();
        }
        at += static_cast<std::size_t>(run.lines);
    }
    return lines_;
}

bool scanJobList(const std::function<bool(const std::string& path)>& readFile) {
    forms::TStringGrid& grid = settingsScanGrid();
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) grid.setCells(c, r, "");
    grid.setRowCount(1);

    bool result = false;
    int counter = 1;
    // Created before the job list is opened, so a list that cannot be read still closes the
    // window.
    ProgressShown shown;
    // The maximum comes from the job list grid on screen, while the loop runs to the end of the
    // file; the two counts need not agree.
    settingsScanWindow().bar->setMax(jobListGrid().RowCount());
    paintProgress();
    rtl::TextFileReader list(run().DataFolder + "joblist3.dat");
    while (!list.eof()) {
        list.skipLines(kJobListRecordLines - 1);
        const std::string record = list.readLine();
        // The path is the part before "||". Without that separator find gives npos and the whole
        // line is taken.
        const std::string path = scannedJobPath(record.substr(0, record.find("||")));
        // The walk goes on after a match, because the grid is to list every job that uses the
        // item.
        if (fileexists2(path) && readFile(path)) result = true;
        settingsScanWindow().bar->setPosition(counter);
        if (counter % kRecordsPerPaint == 0) paintProgress();
        ++counter;
    }
    return result;
}

std::string scannedJobPath(const std::string& storedPath) {
    // Joined without a separator, so DataFolder has to end with one. A stored "..\old\a.job"
    // becomes "a.job" in the data folder.
    return run().DataFolder + rtl::ExtractFileName(storedPath);
}

bool insettings2(const std::string& path, int lineNumber, const forms::TListBox& list, int index) {
    return slotsUse(path, lineNumber, 1, list.Items()[index]);
}

bool insettings2b(const std::string& path, int lineNumber, const forms::TListBox& list, int index) {
    return slotsUse(path, lineNumber, 3, list.Items()[index]);
}

bool insettings2a(const std::string& path, int lineNumber, const forms::TListBox& list, int index) {
    return slotsUse(path, lineNumber, 5, list.Items()[index]);
}

bool insettings2only(const std::string& path, int, const forms::TListBox& list, int index) {
    const std::vector<std::string> lines = firstLines(path, kDeliveryLine);
    const bool used = line(lines, kDeliveryLine) == list.Items()[index];
    // The kind stays empty because the slots' presence lines are not examined here.
    if (used) addScannedRow(lines, "");
    return used;
}

bool insettings(int lineNumber, const forms::TListBox& list, int index) {
    // The item is looked up in the list again for each file, so list and index must stay unchanged
    // during the walk.
    return scanJobList([&](const std::string& path) { return insettings2(path, lineNumber, list, index); });
}

bool insettings4(int lineNumber, const forms::TListBox& list, int index) {
    return scanJobList([&](const std::string& path) { return insettings2b(path, lineNumber, list, index); });
}

bool insettings3(int lineNumber, const forms::TListBox& list, int index) {
    return scanJobList([&](const std::string& path) { return insettings2a(path, lineNumber, list, index); });
}

bool insettingsonly(int lineNumber, const forms::TListBox& list, int index) {
    return scanJobList([&](const std::string& path) { return insettings2only(path, lineNumber, list, index); });
}

bool confirmSettingsDelete(SettingsScan scan, int lineNumber, const forms::TListBox& list, int index) {
    return confirmSettingsDelete(list.Items()[index], [&] { return scan(lineNumber, list, index); });
}

bool confirmSettingsDelete(const std::string& item, const std::function<bool()>& scan) {
    // With no job found, any answer other than Yes keeps the item.
    if (!scan())
        return forms::MessageDlg("Do you want to delete " + item + "?", forms::TMsgDlgType::mtConfirmation,
                                 forms::mbYesNo) == forms::mrYes;
    // The texts are set before confirmDeleteInUse asks, so the window names this item and not an
    // earlier one.
    const SettingsInUseWindow window = settingsInUseWindow();
    window.window->setCaption("Deleting Item: " + item);
    window.usedIn->setCaption("The setting \"" + item + "\" is used in the following job(s):");
    window.consequence->setCaption(
        "While you can delete this item, you will not be able to edit or print details "
        "from the jobs above unless you");
    window.advice->setCaption(
        "It is only recommended to delete this item if you are unlikely to edit or print any "
        "of the above jobs.");
    return confirmDeleteInUse();
}

}  // namespace startup
