#include "fuzz_support.h"
#include "jobs/job_list_merge.h"
#include "rtl/text_file.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

// Two joblist3.dat byte strings, the other folder's list being outside input, merged as an
// exchange merges them. The bytes are split at their first 0xFF (or in the middle). The merge
// holds whole records of ten lines, each path of either list exactly once.
namespace {

std::set<std::string> paths(std::string bytes, bool* once = nullptr) {
    rtl::cutAtEndOfFile(bytes);
    std::set<std::string> found;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // A record cut short has no line 10: its path is empty.
        std::string_view lines[10]{};
        for (std::size_t i = 0; i < 10 && pos < bytes.size(); ++i) lines[i] = rtl::nextDataLine(bytes, pos);
        const std::string_view line10 = lines[9];
        if (!found.insert(std::string(jobs::mergePathOf(line10))).second && once) *once = false;
    }
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::bytesOf(data, size);
    std::size_t split = bytes.find('\xff');
    if (split == std::string::npos) split = bytes.size() / 2;
    const std::string first = bytes.substr(0, split), second = bytes.substr(std::min(split + 1, bytes.size()));
    for (const bool localIsFirst : {true, false}) {
        const std::string merged = jobs::mergeJobLists(first, second, localIsFirst);
        std::size_t lines = 0;
        for (std::size_t pos = 0; pos < merged.size(); ++lines) rtl::nextDataLine(merged, pos);
        if (lines % 10 != 0) fuzz::fail("a record left incomplete");
        bool once = true;
        const std::set<std::string> out = paths(merged, &once);
        if (!once) fuzz::fail("a path twice in the merge");
        std::set<std::string> in = paths(first);
        in.merge(paths(second));
        if (out != in) fuzz::fail("a path lost or added by the merge");
    }
    return 0;
}
