#include "jobs/job_list_file.h"

#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

namespace jobs {

namespace {

std::string listPath() { return startup::run().DataFolder + "joblist3.dat"; }

// Empty, or ending in CR LF with an LF after every CR. Written without early exits so that the
// compiler can compare many bytes at once: the job list may hold millions of lines.
bool everyLineEndsInCrLf(std::string_view bytes) {
    const std::size_t size = bytes.size();
    if (size == 0) return true;
    if (size < 2 || bytes[size - 2] != '\r' || bytes[size - 1] != '\n') return false;
    const char* p = bytes.data();
    unsigned char loneCr = 0;
    for (std::size_t i = 0; i + 1 < size; ++i)
        loneCr |= static_cast<unsigned char>((p[i] == '\r') & (p[i + 1] != '\n'));
    return loneCr == 0;
}

// Counted in blocks with one byte-wide counter per lane, which the compiler turns into whole-vector
// compares and adds.
std::size_t crsIn(const char* from, const char* to) {
    constexpr std::size_t kLanes = 32, kRounds = 255;
    std::size_t total = 0;
    while (std::size_t(to - from) >= kLanes) {
        const std::size_t rounds = std::min(kRounds, std::size_t(to - from) / kLanes);
        unsigned char lanes[kLanes] = {};
        for (std::size_t r = 0; r < rounds; ++r, from += kLanes)
            for (std::size_t lane = 0; lane < kLanes; ++lane) lanes[lane] += from[lane] == '\r';
        for (unsigned char count : lanes) total += count;
    }
    return total + std::size_t(std::count(from, to, '\r'));
}

// In a list where every CR ends a line: the start of the line holding offset at.
std::size_t lineStartBefore(std::string_view bytes, std::size_t at) {
    const void* cr = at == 0 ? nullptr : ::memrchr(bytes.data(), '\r', at);
    return cr ? std::size_t(static_cast<const char*>(cr) - bytes.data()) + 2 : 0;
}

}  // namespace

JobListFile JobListFile::read() {
    const std::string path = listPath();
    return JobListFile(rtl::FileExists(path) ? rtl::readWholeFile(path) : std::string());
}

JobListFile JobListFile::readExisting() { return JobListFile(rtl::readWholeFile(listPath())); }

JobListFile::JobListFile(std::string bytes) : bytes_(std::move(bytes)) { rtl::cutAtEndOfFile(bytes_); }

std::optional<JobListFile::FileRecords> JobListFile::findFileRecords(std::string_view fileName) const {
    if (fileName.empty() || fileName.find_first_of("|\r\n") != std::string_view::npos || !everyLineEndsInCrLf(bytes_))
        return std::nullopt;
    const std::string_view bytes(bytes_);
    const std::boyer_moore_horspool_searcher searcher(fileName.begin(), fileName.end());
    FileRecords found;
    std::size_t counted = 0, linesBefore = 0;
    for (auto hit = std::search(bytes.begin(), bytes.end(), searcher); hit != bytes.end();
         hit = std::search(hit + 1, bytes.end(), searcher)) {
        const std::size_t at = std::size_t(hit - bytes.begin());
        const std::size_t nameEnd = at + fileName.size();
        const std::size_t lineBegin = lineStartBefore(bytes, at);
        // The name must be the whole file-name part of the path: after a '/' or at the start of the
        // line, and ending at the line's first "||" or at the end of a line that has none.
        if (at != lineBegin && bytes[at - 1] != '/') continue;
        const std::size_t bars = bytes.substr(lineBegin, nameEnd + 2 - lineBegin).find("||");
        const bool endsPath = bars == nameEnd - lineBegin || (bars == std::string_view::npos && bytes[nameEnd] == '\r');
        if (!endsPath) continue;
        linesBefore += crsIn(bytes.data() + counted, bytes.data() + lineBegin);
        counted = lineBegin;
        if (linesBefore % kRecordLines != kRecordLines - 1) continue;
        std::size_t begin = lineBegin;
        for (std::size_t back = 1; back < kRecordLines; ++back) begin = lineStartBefore(bytes, begin - 2);
        found.records.push_back({begin, lineBegin});
    }
    found.lines = linesBefore + crsIn(bytes.data() + counted, bytes.data() + bytes.size());
    return found;
}

std::string_view recordFileNameOf(std::string_view line10) {
    const std::string_view path = line10.substr(0, line10.find("||"));
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace jobs
