/*
 * Turns the job files of one folder into the text of two lists, held in memory; neither list file
 * is written here. rebuildJobLists indexes the old list first, then takes the file names in turn:
 * it reads the head's bytes, splits them into lines and appends the records. The folder index
 * stays unchanged once built, and the RebuiltLists grows from file to file.
 */
#include "jobs/job_list_rebuild.h"

#include "jobs/job_list_record.h"
#include "jobs/sample_company.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/file_helpers.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace jobs {

namespace {

constexpr std::size_t kJobListRecordLines = 10;

std::string_view pathPart(std::string_view line10) { return line10.substr(0, line10.find('|')); }

// Both separators count, since an old list may hold paths from another computer: "C:\Jobs\a.pjf"
// and "/jobs/a.pjf" both give "a.pjf".
std::string_view fileNamePart(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The lines are copied, so the head no longer needs the bytes afterwards. Data ends at the first
// 0x1A byte, and lines not reached stay empty.
JobFileHead::JobFileHead(std::string_view bytes) {
    const std::size_t cut = bytes.find('\x1a');
    if (cut != std::string_view::npos) bytes = bytes.substr(0, cut);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < kLines && pos < bytes.size(); ++i)
        lines_[i] = std::string(rtl::nextDataLine(bytes, pos));
}

bool JobFileHead::hasJobItems() const {
    for (std::size_t n = 235; n <= 240; ++n)
        if (line(n) == "TRUE") return true;
    return false;
}

std::string JobFileHead::kind() const {
    bool quote = false;
    for (std::size_t n = 229; n <= 234; ++n) quote = quote || line(n) == "TRUE";
    const bool job = hasJobItems();
    return quote && job ? "Both" : job ? "Job" : quote ? "Quote" : "None";
}

std::string readJobFileHeadBytes(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw rtl::EInOutError("Cannot open file \"" + path + "\". " + std::strerror(errno));
    std::string bytes;
    // scanned carries over from chunk to chunk, so no byte is counted twice. A file without a CR
    // or 0x1A is read to its end.
    std::size_t lineEnds = 0, scanned = 0;
    char buffer[16384];
    // One chunk past the 240th CR is enough: an LF right after it belongs to its line end.
    while (lineEnds <= JobFileHead::kLines) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        if (got == 0) {
            // fread gives 0 at the end of the file as well as on an error; only the error throws,
            // so a short or empty file is returned as it is.
            if (std::ferror(file.get())) throw rtl::EInOutError("Cannot read file \"" + path + "\".");
            break;
        }
        bytes.append(buffer, got);
        for (; scanned < bytes.size(); ++scanned) {
            if (bytes[scanned] == '\x1a') return bytes;
            if (bytes[scanned] == '\r') ++lineEnds;
        }
    }
    return bytes;
}

// The rebuild drops the century only after a "/" ("2009 March 7" -> "2009/03/7"), a save anywhere.
std::string rebuildListDate(const std::string& dateRaised) {
    std::string date = numericMonthDate(dateRaised);
    // A digit must follow "/20", so a day of 20 stays: "03/20/2007" becomes "03/20/07" in the pass
    // for y = 0.
    for (int y = 0; y <= 9; ++y) date = rtl::StringReplaceAll(date, "/20" + std::to_string(y), "/" + std::to_string(y));
    return date;
}

OldFolderIndex::OldFolderIndex(std::string_view oldList) {
    std::string bytes(oldList);
    rtl::cutAtEndOfFile(bytes);
    std::size_t pos = 0, index = 0;
    while (pos < bytes.size()) {
        const std::string_view line = rtl::nextDataLine(bytes, pos);
        if (index++ % kJobListRecordLines != kJobListRecordLines - 1) continue;
        const std::string_view path = pathPart(line);
        byPath_[std::string(path)] = std::string(line);
        // Records in different folders that share a file name share one entry here, and the last
        // one wins.
        byName_[std::string(fileNamePart(path))] = std::string(line);
    }
}

std::string OldFolderIndex::line10(const std::string& path) const {
    auto found = byPath_.find(path);
    // An exact path match is final: its line is returned even when it names no folder, and the
    // file name is not tried.
    if (found != byPath_.end()) return found->second;
    // A record written under another folder's path (a list brought from another computer): the
    // job keeps its folder under this folder's path.
    found = byName_.find(std::string(fileNamePart(path)));
    if (found == byName_.end()) return path;
    const std::size_t bar = found->second.find('|');
    // With "/old/a.pjf|Smith" in the old list, "/data/a.pjf" gives "/data/a.pjf|Smith".
    return bar == std::string::npos ? path : path + found->second.substr(bar);
}

std::vector<std::string> rebuildFileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (std::string& name : rtl::ListFiles(folder, "*.pjf"))
        if (!rtl::isScratchFileName(name) && name != "temp.pjf") names.push_back(std::move(name));
    return names;
}

void appendRecords(const JobFileHead& head, const std::string& fileName, const RebuildInput& input,
                   const OldFolderIndex& folders, RebuiltLists& lists) {
    if (head.line(11) == HiddenSampleCompany) return;
    const std::string& status = head.line(8);
    const std::string customer = head.line(19) + " " + head.line(10);
    const std::string kind = head.kind();
    // Line 9 as a save writes it: the job file holds the status, and "Invoiced" and "Paid" stay
    // told apart from "Done".
    const std::string* jobLines[] = {&head.line(2), nullptr,       &head.line(5), &head.line(3), &head.line(11),
                                     &customer,     &head.line(1), &kind,         nullptr,       nullptr};
    std::string& out = lists.jobList;
    for (std::size_t i = 0; i < kJobListRecordLines; ++i) {
        // Indexes 1, 8 and 9 are the null entries of jobLines, so each needs its own branch before
        // the final else dereferences the pointer.
        if (i == 1)
            out += rebuildListDate(head.line(4)) + "||" + head.line(24);
        else if (i == 8)
            out += status == "Work in Progress" ? std::string("Yes") : status;
        else if (i == 9)
            out += folders.line10(input.dataFolder + fileName);
        else
            out += *jobLines[i];
        out += "\r\n";
    }
    // A quote without job items gets no pending record, whatever its status.
    if ((kind == "Job" || kind == "Both") && status == "Work in Progress") {
        const std::string* wip[] = {&head.line(24),
                                    &head.line(5),
                                    &head.line(2),
                                    &head.line(1),
                                    &head.line(11),
                                    &customer,
                                    input.priceIncludesTax ? &head.line(35) : &head.line(33)};
        lists.wipList += input.target + fileName + "\r\n";
        for (const std::string* line : wip) lists.wipList += *line + "\r\n";
    }
}

RebuiltLists rebuildJobLists(const RebuildInput& input, const std::function<void(std::size_t, std::size_t)>& progress) {
    const OldFolderIndex folders(input.oldList);
    // The names are collected before the loop, so repairing a file on disk cannot change which
    // files are visited.
    const std::vector<std::string> names = rebuildFileNames(input.target);
    RebuiltLists lists;
    lists.files = names.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string path = input.target + names[i];
        // Reading comes before appending, so a file that cannot be read leaves no partial record,
        // and the loop goes on.
        try {
            std::string bytes = readJobFileHeadBytes(path);
            // A file with bare LF line ends reads as one line: repaired on disk first, then read again.
            std::size_t pos = 0;
            // Lines end at CR, so an LF inside the first line shows that the file lacks CR there.
            // The bytes in memory predate the repair, hence the second read.
            if (rtl::nextDataLine(bytes, pos).find('\n') != std::string_view::npos) {
                startup::fixfile(path);
                bytes = readJobFileHeadBytes(path);
            }
            appendRecords(JobFileHead(bytes), names[i], input, folders, lists);
        } catch (const rtl::Exception&) {
            lists.unreadable.push_back(names[i]);
        }
        if (progress) progress(i, names.size());
    }
    return lists;
}

}  // namespace jobs
