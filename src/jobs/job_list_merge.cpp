#include "jobs/job_list_merge.h"

#include "rtl/text_file.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace jobs {

namespace {

constexpr std::size_t kLines = 10;
constexpr std::size_t kProgressEvery = 1024;

using Record = std::array<std::string_view, kLines>;

struct ParsedList {
    std::string bytes;
    std::vector<Record> records;
    // Path to the index of its record in records.
    std::unordered_map<std::string_view, std::size_t> byPath;
};

// The list's records, one per path: a later record of a path replaces the earlier one in place.
void parse(std::string_view input, ParsedList& list) {
    list.bytes.assign(input);
    rtl::cutAtEndOfFile(list.bytes);
    std::size_t pos = 0;
    while (pos < list.bytes.size()) {
        Record record{};
        for (std::size_t i = 0; i < kLines && pos < list.bytes.size(); ++i)
            record[i] = rtl::nextDataLine(list.bytes, pos);
        const auto [it, added] = list.byPath.try_emplace(mergePathOf(record[kLines - 1]), list.records.size());
        if (added)
            list.records.push_back(record);
        else
            list.records[it->second] = record;
    }
}

void append(std::string& out, const Record& record, std::string_view line10) {
    for (std::size_t i = 0; i + 1 < kLines; ++i) {
        out += record[i];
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
        std::string_view line10 = record[kLines - 1];
        const auto match = b.byPath.find(mergePathOf(line10));
        if (match != b.byPath.end()) {
            const std::string_view other = b.records[match->second][kLines - 1];
            const std::string_view local = localIsFirst ? line10 : other;
            const std::string_view remote = localIsFirst ? other : line10;
            line10 = !namesFolder(local) && namesFolder(remote) ? remote : local;
        }
        append(out, record, line10);
        report(progress, "Merging Data", i + 1, a.records.size());
    }
    for (std::size_t i = 0; i < b.records.size(); ++i) {
        const Record& record = b.records[i];
        if (!a.byPath.contains(mergePathOf(record[kLines - 1]))) append(out, record, record[kLines - 1]);
        report(progress, "Appending data", i + 1, b.records.size());
    }
    return out;
}

}  // namespace jobs
