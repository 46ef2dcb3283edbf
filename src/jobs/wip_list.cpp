/*
 * Builds the open sheet's eight-line record and merges it into joblist.dat. The old file is read
 * whole, copied record by record into a new list of lines with this sheet's record replaced,
 * dropped or added, and then written back in one atomic rewrite.
 */
#include "jobs/wip_list.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "jobs/sheet_view.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"
#include "startup/settings_view.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace jobs {
namespace {

constexpr std::size_t kRecordLines = 8;

// Looks at job items only (false as the first argument of SlotNumber); a sheet with quote items
// alone leaves the list untouched.
bool jobItemPresent() {
    for (int item = 1; item <= kItemsPerKind; ++item)
        if (slotPresent(SlotNumber(false, item))) return true;
    return false;
}

}  // namespace

WipRecord wipRecordOfSheet() {
    const std::string finishDate = SheetView::finishDate().Text();
    const startup::TaxSetting tax = startup::settings().taxSetting();
    const bool taxIncludedOrNone = tax == startup::TaxSetting::Including || tax == startup::TaxSetting::NotApplicable;
    // The order of these entries is the line order in the file. Without a finish date the second
    // line is empty, even if a time is set, and the price is the job total or, when the setting
    // excludes tax, the total before tax.
    return {
        startup::run().DataFolder + rtl::ExtractFileName(startup::sheetFileName()),
        finishDate.empty() ? std::string() : SheetView::finishTime().Text() + " " + finishDate,
        SheetView::initiatedBy().Text(),
        SheetView::jobNumber().Text(),
        SheetView::description().Text(),
        SheetView::company().Text(),
        SheetView::firstName().Text() + " " + SheetView::surname().Text(),
        (taxIncludedOrNone ? SheetView::column(kSheetJobColumn).total : SheetView::column(kSheetJobColumn).excludingTax)
            ->Text()};
}

void savefile2() {
    if (!jobItemPresent()) return;
    const WipRecord record = wipRecordOfSheet();
    const bool inProgress = SheetView::status().Text() == "Work in Progress";
    const std::string path = startup::run().DataFolder + "joblist.dat";
    const std::string name = rtl::ExtractFileName(record[0]);

    const std::vector<std::string> old = rtl::FileExists(path) ? rtl::readAllLines(path) : std::vector<std::string>{};
    std::vector<std::string> lines;
    bool found = false;
    for (std::size_t start = 0; start < old.size(); start += kRecordLines) {
        // The last record may be short: with 19 lines the third one runs from 16 to 19, not to 24.
        const std::size_t end = std::min(start + kRecordLines, old.size());
        if (rtl::ExtractFileName(old[start]) != name) {
            lines.insert(lines.end(), old.begin() + static_cast<std::ptrdiff_t>(start),
                         old.begin() + static_cast<std::ptrdiff_t>(end));
            continue;
        }
        // The first match puts the new record in its place; later matches are dropped because
        // found is then set. Under another status no match is copied, which removes the record.
        if (inProgress && !found) lines.insert(lines.end(), record.begin(), record.end());
        found = true;
    }
    // The sheet is neither listed nor to be listed, so the file is not rewritten.
    if (!found && !inProgress) return;
    if (!found) {
        // A list cut off inside its last record gets that record completed with empty lines, so
        // the new record starts where a reader of eight-line records looks for it.
        lines.resize((lines.size() + kRecordLines - 1) / kRecordLines * kRecordLines);
        // The size is a multiple of eight by now: 19 lines became (19 + 7) / 8 * 8 = 24.
        lines.insert(lines.end(), record.begin(), record.end());
    }
    rtl::atomicRewrite(path, [&](rtl::TextFileWriter& w) {
        for (const std::string& line : lines) w.writeLine(line);
    });
}

}  // namespace jobs
