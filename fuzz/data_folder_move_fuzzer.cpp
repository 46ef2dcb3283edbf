#include "fuzz_support.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/data_folder_move.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The job lists as a move of the data folder rewrites them for the new folder: the bytes as
// joblist3.dat (records of ten lines, the path in line 10) and as joblist.dat (eight lines, the
// path in line 1). Every record comes out whole, no line is lost, and only the path lines change,
// each exactly by the folder's replacement.
namespace {

std::vector<std::string> dataLines(std::string bytes) {
    rtl::cutAtEndOfFile(bytes);
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < bytes.size();) lines.emplace_back(rtl::nextDataLine(bytes, pos));
    return lines;
}

void check(const std::string& bytes, std::size_t recordLines, std::size_t pathLine) {
    const std::string oldFolder = "/home/anna/data/", newFolder = "/srv/shop/data/";
    const std::vector<std::string> in = dataLines(bytes);
    const std::string out = startup::repointJobList(bytes, recordLines, pathLine, oldFolder, newFolder);
    const std::vector<std::string> lines = dataLines(out);
    if (lines.size() % recordLines != 0) fuzz::fail("a record left incomplete");
    if (lines.size() < in.size() || lines.size() >= in.size() + recordLines) fuzz::fail("lines lost or added");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string original = i < in.size() ? in[i] : std::string();
        const std::string expected =
            i % recordLines + 1 == pathLine ? rtl::StringReplaceAll(original, oldFolder, newFolder) : original;
        if (lines[i] != expected) fuzz::fail("a line changed that is no path, or a path changed otherwise");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::bytesOf(data, size);
    check(bytes, 10, 10);
    check(bytes, 8, 1);
    return 0;
}
