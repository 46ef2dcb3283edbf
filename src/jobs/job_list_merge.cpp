#include "jobs/job_list_merge.h"

#include "rtl/text_file.h"

#include <unordered_map>
#include <vector>

namespace jobs {

namespace {

constexpr std::size_t kLines = 10;
constexpr std::size_t kProgressEvery = 1024;

// A record found in a list's bytes: where it starts and its line 10 (empty for a record cut short).
// Its lines are read again from the bytes only when it is written, so a merge of large lists
// allocates little beyond the result.
struct Record {
    std::size_t begin = 0;
    std::string_view line10;
    // Where line 10 starts, when lines 1 to 9 all end in CR LF: then they are copied as they stand.
    std::size_t line10Begin = 0;
    bool crLfEnds = false;
};

struct ParsedList {
    std::string_view bytes;
    std::vector<Record> records;
    // Path to the index of its record in records.
    std::unordered_map<std::string_view, std::size_t> byPath;
};

// The list's records, one per path: a later record of a path replaces the earlier one in place.
void parse(std::string_view input, ParsedList& list) {
    list.bytes = input.substr(0, input.find('\x1a'));
    const std::string_view bytes = list.bytes;
    // About a hundred bytes a record, as the program writes them.
    list.records.reserve(bytes.size() / 100 + 1);
    list.byPath.reserve(bytes.size() / 100 + 1);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        Record record{pos, {}, 0, true};
        std::size_t lines = 0;
        for (; lines < kLines && pos < bytes.size(); ++lines) {
            if (lines == kLines - 1) record.line10Begin = pos;
            bool crLf = false;
            const std::string_view line = rtl::nextDataLine(bytes, pos, &crLf);
            if (lines == kLines - 1)
                record.line10 = line;
            else
                record.crLfEnds = record.crLfEnds && crLf;
        }
        record.crLfEnds = record.crLfEnds && lines == kLines;
        const auto [it, added] = list.byPath.try_emplace(mergePathOf(record.line10), list.records.size());
        if (added)
            list.records.push_back(record);
        else
            list.records[it->second] = record;
    }
}

void append(std::string& out, std::string_view bytes, const Record& record, std::string_view line10) {
    if (record.crLfEnds) {
        out.append(bytes.substr(record.begin, record.line10Begin - record.begin));
        out += line10;
        out += "\r\n";
        return;
    }
    std::size_t pos = record.begin;
    for (std::size_t i = 0; i + 1 < kLines; ++i) {
        if (pos < bytes.size()) out += rtl::nextDataLine(bytes, pos);
        out += "\r\n";
    }
    out += line10;
    out += "\r\n";
}

bool namesFolder(std::string_view line10) { return line10.find('|') != std::string_view::npos; }

void report(const MergeProgress& progress, const char* step, std::size_t done, std::size_t count) {
    if (progress && (done % kProgressEvery == 0 || done == count))
        progress(step, count == 0 ? 100 : static_cast<int>(done * 100 / count));
}

}  // namespace

std::string_view mergePathOf(std::string_view line10) { return line10.substr(0, line10.find('|')); }

std::string mergeJobLists(std::string_view first, std::string_view second, bool localIsFirst,
                          const MergeProgress& progress) {
    ParsedList a, b;
    parse(first, a);
    parse(second, b);
    std::string out;
    out.reserve(a.bytes.size() + b.bytes.size() + 64);
    for (std::size_t i = 0; i < a.records.size(); ++i) {
        const Record& record = a.records[i];
        std::string_view line10 = record.line10;
        const auto match = b.byPath.find(mergePathOf(line10));
        if (match != b.byPath.end()) {
            const std::string_view other = b.records[match->second].line10;
            const std::string_view local = localIsFirst ? line10 : other;
            const std::string_view remote = localIsFirst ? other : line10;
            line10 = !namesFolder(local) && namesFolder(remote) ? remote : local;
        }
        append(out, a.bytes, record, line10);
        report(progress, "Merging Data", i + 1, a.records.size());
    }
    for (std::size_t i = 0; i < b.records.size(); ++i) {
        const Record& record = b.records[i];
        if (!a.byPath.contains(mergePathOf(record.line10))) append(out, b.bytes, record, record.line10);
        report(progress, "Appending data", i + 1, b.records.size());
    }
    return out;
}

}  // namespace jobs
