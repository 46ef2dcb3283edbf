#include "jobs/wip_window.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/date_keys.h"
#include "jobs/job_list_commands.h"
#include "jobs/sample_company.h"
#include "jobs/save_commands.h"
#include "rtl/clock.h"
#include "rtl/errors.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/lock_file.h"
#include "startup/run_state.h"
#include "startup/settings_view.h"

#include <sys/stat.h>

#include <optional>

namespace jobs {
namespace {

constexpr std::size_t kRecordLines = 8;
constexpr int kOkRetries = 10;
constexpr int kRetryPauseMs = 100;

// A done job's own lock, taken for the rewrite of its file. A lock another user keeps is asked
// about as the save asks; declining leaves the run's read-write state alone and the job in progress.
const startup::LockRow kDoneJobLock = [] {
    startup::LockRow row = startup::kJobFileSaveLock;
    row.declineClearsReadWriteMode = false;
    return row;
}();

std::string wipPath() { return startup::run().DataFolder + "joblist.dat"; }

long double amountOf(std::string_view text) {
    long double value = 0;
    return rtl::TryStrToFloat(std::string(text), value) ? value : 0;
}

bool regularFile(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The data folder's job file of the stored path's file name; "" unless that is a ".pjf" name.
// The stored path itself is never written: it came from a shared list.
std::string dataFolderJobFile(std::string_view stored) {
    const std::string name(storedFileName(stored));
    if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".pjf") != 0) return {};
    return startup::run().DataFolder + name;
}

WipRow rowOf(const forms::TStringGrid& grid, int r) {
    WipRow row;
    for (int c = 0; c < kWipColumnCount; ++c) row[static_cast<std::size_t>(c)] = grid.Cells(c, r);
    return row;
}

void writeWipRecord(rtl::TextFileWriter& w, const WipRow& row) {
    w.writeLine(row[kWipFileName]);
    for (int c = kWipFinish; c <= kWipAmount; ++c) w.writeLine(row[static_cast<std::size_t>(c)]);
}

// A done job whose file OK rewrites, with its lock held until the writing is over.
struct DoneFile {
    std::string path;
    startup::LockTake lock;
};

// One pass of OK's writes; a failed file operation raises and the whole pass is made again.
void writeOkState(const forms::TStringGrid& grid, const std::vector<WipRow>& kept, const FileNames& doneNames,
                  const std::vector<DoneFile>& files) {
    const JobListFile list = JobListFile::read();
    const std::string marked = markRecordsDone(list, doneNames);
    if (marked != list.bytes()) rtl::writeWholeFile(startup::run().DataFolder + "joblist3.dat", marked);

    rtl::atomicRewrite(wipPath(), [&](rtl::TextFileWriter& w) {
        for (int r = 1; r < grid.RowCount(); ++r) writeWipRecord(w, rowOf(grid, r));
        for (const WipRow& row : kept) writeWipRecord(w, row);
    });

    for (const DoneFile& f : files) {
        if (!regularFile(f.path)) continue;
        const std::string before = rtl::readWholeFile(f.path);
        const std::string after = withStatusLine(before, "Done");
        if (after != before) rtl::writeWholeFile(f.path, after);
    }
}

}  // namespace

WipListRead readWipList(std::string_view bytes, DateOrder order) {
    std::string text(bytes);
    rtl::cutAtEndOfFile(text);
    WipListRead read;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::array<std::string_view, kRecordLines> lines{};
        for (std::size_t i = 0; i < kRecordLines && pos < text.size(); ++i) lines[i] = rtl::nextDataLine(text, pos);
        if (lines[0].empty() || lines[0] == "#") break;
        if (lines[5] == HiddenSampleCompany) continue;
        WipRow row;
        row[kWipFileName] = lines[0];
        for (int c = kWipFinish; c <= kWipAmount; ++c)
            row[static_cast<std::size_t>(c)] = lines[static_cast<std::size_t>(c) + 1];
        row[kWipKey] = rtl::IntToStr(timestamp3(lines[1], order));
        read.total += amountOf(lines[7]);
        read.rows.push_back(std::move(row));
    }
    return read;
}

long double sumColumn(const forms::TStringGrid& grid, int column) {
    long double total = 0;
    if (column < 0 || column >= grid.ColCount()) return total;
    for (int r = 1; r < grid.RowCount(); ++r) total += amountOf(grid.Cells(column, r));
    return total;
}

std::string wipCountText(int count) { return "Total no. of Work in Progress jobs: " + rtl::IntToStr(count); }

std::string wipTotalText(long double total) {
    const startup::TaxSetting tax = startup::settings().taxSetting();
    const std::string amount = startup::settings().currencyPrefix() + " " + rtl::MoneyText(total);
    const std::string taxName = startup::settings().taxShortName();
    if (tax == startup::TaxSetting::Including)
        return "Total cost of Work in Progress jobs (including " + taxName + "): " + amount;
    if (tax == startup::TaxSetting::Excluding)
        return "Total cost of Work in Progress jobs (excluding " + taxName + "): " + amount;
    return "Total cost of Work in Progress jobs : " + amount;
}

std::string markRecordsDone(const JobListFile& list, const FileNames& names) {
    const std::string& bytes = list.bytes();
    if (names.empty()) return bytes;
    std::string out;
    std::size_t copied = 0;
    list.forEachRecord([&](const JobListFile::Record& r) {
        if (!r.complete() || !names.contains(storedFileName(recordFolderOf(r.lines[9]).path))) return true;
        const std::size_t at = static_cast<std::size_t>(r.lines[8].data() - bytes.data());
        out.append(bytes, copied, at - copied);
        out += "No";
        copied = at + r.lines[8].size();
        return true;
    });
    out.append(bytes, copied);
    return out;
}

WipListRead readWipListFile(DateOrder order) { return readWipList(rtl::readWholeFile(wipPath()), order); }

WipDoneWrite writeWipDone(const forms::TStringGrid& grid, const std::vector<WipRow>& doneRows) {
    // Each done job's file is rewritten under the job's own lock; a job whose lock another user
    // keeps stays in progress everywhere: its file, its list record and its work-in-progress record.
    FileNames doneNames;
    std::vector<DoneFile> files;
    std::vector<WipRow> kept;
    WipDoneWrite result;
    for (const WipRow& row : doneRows) {
        const std::string file = dataFolderJobFile(row[kWipFileName]);
        if (!file.empty() && regularFile(file)) {
            startup::LockTake lock = startup::takeLock(kDoneJobLock, jobFileLockPath(file));
            if (lock.outcome != startup::LockOutcome::Taken) {
                kept.push_back(row);
                result.keptText += "\r\n" + row[kWipJobNo] + " " + row[kWipDescription];
                continue;
            }
            files.push_back({file, std::move(lock)});
        }
        doneNames.emplace(storedFileName(row[kWipFileName]));
    }

    for (int attempt = 0; attempt <= kOkRetries && !result.written; ++attempt) {
        if (attempt > 0) rtl::Sleep(kRetryPauseMs);
        try {
            writeOkState(grid, kept, doneNames, files);
            result.written = true;
        } catch (const rtl::EInOutError&) {}
    }
    return result;
}

}  // namespace jobs
