#include "jobs/job_list_file.h"

#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace jobs {

namespace {

std::string listPath() { return startup::run().DataFolder + "joblist3.dat"; }

constexpr char kEndOfFile = 26;

// Sixteen bytes compared and counted at once; a comparison gives 0xFF in each lane where it holds.
using Bytes = unsigned char __attribute__((vector_size(16)));

Bytes load(const char* at) {
    Bytes v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

bool any(Bytes v) {
    std::uint64_t halves[2];
    std::memcpy(halves, &v, sizeof v);
    return (halves[0] | halves[1]) != 0;
}

std::size_t laneSum(Bytes lanes) {
    std::size_t total = 0;
    for (std::size_t lane = 0; lane < sizeof lanes; ++lane) total += lanes[lane];
    return total;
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
    return findFileRecordsIn(bytes_, fileName);
}

std::optional<JobListFile::FileRecords> findFileRecordsIn(std::string_view bytes, std::string_view fileName) {
    if (fileName.empty() || fileName.find_first_of("|\r\n") != std::string_view::npos) return std::nullopt;
    JobListFile::FileRecords found;
    const std::size_t size = bytes.size();
    if (size == 0) return found;
    if (size < 2 || bytes[size - 2] != '\r' || bytes[size - 1] != '\n') return std::nullopt;

    // One pass over the bytes, sixteen at a time (the list may hold millions of lines): the CRs
    // are counted with one byte-wide counter per lane, a CR without its LF or a Ctrl-Z is noted,
    // and wherever the name's first and last bytes stand at the right distance the name is compared
    // whole.
    struct Hit {
        std::size_t at, crsBefore;
    };
    std::vector<Hit> hits;
    const char* p = bytes.data();
    const std::size_t n = fileName.size();
    const auto first = static_cast<unsigned char>(fileName.front());
    const auto last = static_cast<unsigned char>(fileName.back());
    constexpr std::size_t kParts = 4, kBlock = kParts * sizeof(Bytes);
    // Each part adds at most one to a lane: 63 blocks keep a lane under 256.
    constexpr std::size_t kRounds = 63;
    std::size_t i = 0, crs = 0;
    Bytes odd{};
    // A block reads up to p[i + kBlock] (the byte after a CR) and p[i + kBlock - 1 + n - 1].
    while (i + kBlock + n <= size) {
        const std::size_t rounds = std::min(kRounds, (size - n - i) / kBlock);
        Bytes lanes{};
        for (std::size_t r = 0; r < rounds; ++r, i += kBlock) {
            const char* block = p + i;
            Bytes candidate{};
            for (std::size_t part = 0; part < kParts; ++part) {
                const char* at = block + part * sizeof(Bytes);
                const Bytes v = load(at);
                const Bytes cr = Bytes(v == '\r');
                lanes -= cr;
                odd |= (cr & Bytes(load(at + 1) != '\n')) | Bytes(v == kEndOfFile);
                candidate |= Bytes(v == first) & Bytes(load(at + n - 1) == last);
            }
            if (!any(candidate)) continue;
            std::size_t before = crs + laneSum(lanes) - std::size_t(std::count(block, block + kBlock, '\r'));
            for (std::size_t k = 0; k < kBlock; ++k) {
                if (block[k] == fileName.front() && std::memcmp(block + k, fileName.data(), n) == 0)
                    hits.push_back({i + k, before});
                before += block[k] == '\r';
            }
        }
        crs += laneSum(lanes);
    }
    bool oddTail = false;
    for (; i < size; ++i) {
        const char c = p[i];
        oddTail = oddTail || (c == '\r' && (i + 1 == size || p[i + 1] != '\n')) || c == kEndOfFile;
        if (c == fileName.front() && i + n <= size && std::memcmp(p + i, fileName.data(), n) == 0)
            hits.push_back({i, crs});
        crs += c == '\r';
    }
    if (oddTail || any(odd)) return std::nullopt;

    for (const Hit& hit : hits) {
        const std::size_t nameEnd = hit.at + n;
        const std::size_t lineBegin = lineStartBefore(bytes, hit.at);
        // The name must be the whole file-name part of the path: after a '/' or at the start of the
        // line, and ending at the line's first "||" or at the end of a line that has none.
        if (hit.at != lineBegin && bytes[hit.at - 1] != '/') continue;
        const std::size_t bars = bytes.substr(lineBegin, nameEnd + 2 - lineBegin).find("||");
        const bool endsPath = bars == nameEnd - lineBegin || (bars == std::string_view::npos && bytes[nameEnd] == '\r');
        if (!endsPath || hit.crsBefore % JobListFile::kRecordLines != JobListFile::kRecordLines - 1) continue;
        std::size_t begin = lineBegin;
        for (std::size_t back = 1; back < JobListFile::kRecordLines; ++back) begin = lineStartBefore(bytes, begin - 2);
        found.records.push_back({begin, lineBegin});
    }
    found.lines = crs;
    return found;
}

std::string_view recordFileNameOf(std::string_view line10) {
    const std::string_view path = line10.substr(0, line10.find("||"));
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace jobs
