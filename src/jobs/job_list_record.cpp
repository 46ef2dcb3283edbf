#include "jobs/job_list_record.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_list_file.h"
#include "jobs/job_list_save.h"
#include "jobs/job_sheet.h"
#include "jobs/sheet_view.h"
#include "rtl/file_bytes.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jobs {
namespace {

constexpr std::size_t kRecordLines = JobListFile::kRecordLines;
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string listPath() { return startup::run().DataFolder + "joblist3.dat"; }

bool anyPresent(bool quote) {
    for (int item = 1; item <= kItemsPerKind; ++item)
        if (slotPresent(SlotNumber(quote, item))) return true;
    return false;
}

std::string kindOfSheet() {
    const bool quotes = anyPresent(true);
    const bool jobs = anyPresent(false);
    if (quotes && jobs) return "Both";
    if (quotes) return "Quote";
    return jobs ? "Job" : "None";
}

std::string selectedFolderName() {
    const std::string caption = startup::folderCaption();
    return caption.size() > 8 ? caption.substr(1, caption.size() - 8) : std::string();
}

// A list cut off inside its last record gets that record completed with empty lines, so the new
// record starts where every scan of ten-line records looks for it.
void appendRecord(rtl::TextFileWriter& w, std::size_t linesInList, const JobListRecord& record) {
    for (std::size_t i = linesInList % kRecordLines; i != 0 && i < kRecordLines; ++i) w.writeLine();
    for (const std::string& line : record) w.writeLine(line);
}

// Lines 1 to 9 of the sheet's records replaced, everything else copied as it stands.
void rewriteFoundRecords(rtl::TextFileWriter& w, std::string_view bytes, const JobListFile::FileRecords& found,
                         const JobListRecord& record) {
    std::size_t copied = 0;
    for (const JobListFile::FileRecords::Span& span : found.records) {
        w.write(bytes.substr(copied, span.begin - copied));
        for (std::size_t i = 0; i + 1 < kRecordLines; ++i) w.writeLine(record[i]);
        copied = span.lastLineBegin;
    }
    w.write(bytes.substr(copied));
    if (found.records.empty()) appendRecord(w, found.lines, record);
}

// One pass over the records: records of other files that end their lines in CR LF are copied as
// they stand, in runs; the sheet's records get lines 1 to 9 anew; a record whose line ends differ
// is written line by line, as the list's writer writes every line.
void rewriteWalkingRecords(rtl::TextFileWriter& w, const JobListFile& list, const std::string& file,
                           const JobListRecord& record) {
    const std::string_view bytes = list.bytes();
    std::size_t runBegin = 0, runEnd = 0, lines = 0;
    bool found = false;
    list.forEachRecord([&](const JobListFile::Record& r) {
        lines += r.count;
        const bool ours = r.complete() && recordFileNameOf(r.lines[kRecordLines - 1]) == file;
        found = found || ours;
        if (r.crLfEnds && !ours) {
            runEnd = r.end;
            return true;
        }
        w.write(bytes.substr(runBegin, runEnd - runBegin));
        runBegin = runEnd = r.end;
        for (std::size_t i = 0; i < r.count; ++i)
            w.writeLine(ours && i + 1 < kRecordLines ? std::string_view(record[i]) : r.lines[i]);
        return true;
    });
    w.write(bytes.substr(runBegin, runEnd - runBegin));
    if (!found) appendRecord(w, lines, record);
}

}  // namespace

std::string numericMonthDate(const std::string& dateRaised) {
    std::string date = dateRaised;
    for (int m = 0; m < 12; ++m)
        date = rtl::StringReplaceAll(date, std::string(" ") + kMonths[m] + " ", "/" + twoDigits(m + 1) + "/");
    for (int m = 0; m < 12; ++m)
        date = rtl::StringReplaceAll(date, std::string(kMonths[m]) + " ", twoDigits(m + 1) + "/");
    for (int d = 1; d <= 31; ++d)
        date = rtl::StringReplaceAll(date, "/" + std::to_string(d) + " ", "/" + twoDigits(d) + "/");
    return date;
}

std::string ListDate(const std::string& dateRaised) {
    std::string date = numericMonthDate(dateRaised);
    for (int k = 0; k <= 9; ++k) date = rtl::StringReplaceAll(date, "20" + std::to_string(k), std::to_string(k));
    return date;
}

JobListRecord jobListRecordOfSheet() {
    const std::string status = SheetView::status().Text();
    return {
        SheetView::jobNumber().Text(),
        ListDate(SheetView::date().Text()) + "||" + SheetView::finishTime().Text() + " " +
            SheetView::finishDate().Text(),
        SheetView::initiatedBy().Text(),
        SheetView::invoiceNumber().Text(),
        SheetView::company().Text(),
        SheetView::firstName().Text() + " " + SheetView::surname().Text(),
        SheetView::description().Text(),
        kindOfSheet(),
        status == "Work in Progress" ? std::string("Yes") : status,
        startup::run().DataFolder + rtl::ExtractFileName(startup::sheetFileName()) + "||" + selectedFolderName()};
}

std::string recordFileName(const std::string& line10) { return std::string(recordFileNameOf(line10)); }

// A list the program wrote has CR LF after every line: its records are found by a search for the
// file name; any other list is walked record by record. Both write the same bytes.
void saveJobListRecord() { saveJobListRecordNoted(); }

JobListSaveNote saveJobListRecordNoted() {
    JobListSaveNote note;
    note.record = jobListRecordOfSheet();
    const std::string file = rtl::ExtractFileName(startup::sheetFileName());
    const std::string path = listPath();
    note.read = rtl::fileStamp(path);
    // The list is read once and written on from its bytes as read; only a list that is not as the
    // program writes it (a CR without its LF, a Ctrl-Z) is copied and cut first.
    std::optional<rtl::FileBytes> read;
    if (rtl::FileExists(path)) read.emplace(path);
    std::string_view bytes = read ? read->view() : std::string_view();
    std::optional<JobListFile::FileRecords> found = findFileRecordsIn(bytes, file);
    std::optional<JobListFile> list;
    if (!found) {
        list.emplace(std::string(bytes));
        bytes = list->bytes();
        found = list->findFileRecords(file);
    }
    const bool unchanged = rtl::fileStamp(path) == note.read;
    rtl::atomicRewrite(path, [&](rtl::TextFileWriter& w) {
        if (found)
            rewriteFoundRecords(w, bytes, *found, note.record);
        else
            rewriteWalkingRecords(w, *list, file, note.record);
    });
    if (!found || !unchanged) return note;
    note.written = rtl::fileStamp(path);
    std::int64_t size = std::int64_t(bytes.size());
    const auto linesSize = [&](std::size_t count) {
        std::int64_t total = 0;
        for (std::size_t i = 0; i < count; ++i) total += std::int64_t(note.record[i].size()) + 2;
        return total;
    };
    for (const JobListFile::FileRecords::Span& span : found->records) {
        size += linesSize(kRecordLines - 1) - std::int64_t(span.lastLineBegin - span.begin);
        std::size_t at = span.lastLineBegin;
        note.lastLines.emplace_back(rtl::nextDataLine(bytes, at));
    }
    if (found->records.empty())
        size += linesSize(kRecordLines) +
                2 * std::int64_t(found->lines % kRecordLines == 0 ? 0 : kRecordLines - found->lines % kRecordLines);
    note.known = note.written.size == size;
    return note;
}

bool jobNumberHeldByOtherFile(const std::string& number, const std::string& fileName) {
    bool held = false;
    JobListFile::read().forEachRecord([&](const JobListFile::Record& r) {
        if (rtl::TrimView(r.lines[0]) != number) return true;
        held = !r.complete() || recordFileNameOf(r.lines[kRecordLines - 1]) != fileName;
        return !held;
    });
    return held;
}

}  // namespace jobs
