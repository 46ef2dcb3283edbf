#include "fuzz_support.h"
#include "jobs/job_list_file.h"
#include "jobs/job_list_rewrite.h"
#include "rtl/text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Record = std::vector<std::string>;

std::vector<Record> recordsOf(const jobs::JobListFile& list) {
    std::vector<Record> records;
    list.forEachRecord([&](const jobs::JobListFile::Record& r) {
        records.emplace_back(r.lines.begin(), r.lines.begin() + std::ptrdiff_t(r.count));
        return true;
    });
    return records;
}

// Decides a record's fate from its lines: kept as given (possibly with changed lines) or dropped.
using Expect = std::function<bool(Record&)>;

// The rewritten list must read back as the old list's records with exactly the expected changes:
// every other line keeps its value, and a cut-off last record stays as it was.
void check(const char* what, const jobs::JobListFile& list, const std::string& out, const Expect& expect) {
    std::vector<Record> expected;
    for (Record r : recordsOf(list))
        if (r.size() < jobs::JobListFile::kRecordLines || expect(r)) expected.push_back(std::move(r));
    if (recordsOf(jobs::JobListFile(out)) != expected)
        fuzz::fail(std::string(what) + ": records changed beyond the rule");
}

}  // namespace

// The rewrites of joblist3.dat by the folder, status and delete commands over any bytes: the
// folder and file they aim at are taken from the first complete record, so that they match.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const jobs::JobListFile list(fuzz::bytesOf(data, size));
    std::string folder = "Jobs", file = "57.pjf";
    list.forEachRecord([&](const jobs::JobListFile::Record& r) {
        if (!r.complete()) return true;
        const jobs::RecordFolder f = jobs::recordFolderOf(r.lines[9]);
        folder = std::string(f.folder);
        file = std::string(jobs::storedFileName(f.path));
        return false;
    });
    const jobs::FileNames files{file};
    const auto folderOf = [](const Record& r) { return jobs::recordFolderOf(r[9]); };
    const auto fileOf = [](std::string_view line10) {
        return std::string(jobs::storedFileName(jobs::recordFolderOf(line10).path));
    };

    // No line holds a CR, so no folder has this name.
    if (jobs::renameFolderRecords(list, "\r", "x") != list.bytes()) fuzz::fail("a rename of no folder changed bytes");
    check("rename", list, jobs::renameFolderRecords(list, folder, "Work"), [&](Record& r) {
        const jobs::RecordFolder f = folderOf(r);
        if (f.folder == folder && !(folder.empty() && !f.separated)) r[9] = std::string(f.path) + "||Work";
        return true;
    });
    check("move", list, jobs::moveRecords(list, folder, files, "Target"), [&](Record& r) {
        if (jobs::recordInFolder(r[9], folder) && fileOf(r[9]) == file)
            r[9] = std::string(folderOf(r).path) + "||Target";
        return true;
    });
    check("status", list, jobs::setRecordStatus(list, file, "Invoiced"), [&](Record& r) {
        r[9] = std::string(rtl::TrimView(r[9]));
        const jobs::RecordFolder f = folderOf(r);
        if (f.separated && !file.empty() && fileOf(r[9]) == file) r[8] = "Invoiced";
        return true;
    });
    check("delete", list, jobs::removeRecordsOfFiles(list, files), [&](Record& r) { return fileOf(r[9]) != file; });
    check("empty", list, jobs::removeFolderRecords(list, folder),
          [&](Record& r) { return !(folderOf(r).separated && folderOf(r).folder == folder); });
    return 0;
}
