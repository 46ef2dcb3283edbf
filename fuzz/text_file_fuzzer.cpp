#include "fuzz_support.h"
#include "rtl/text_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The data-file line rule: every line of any file, read from memory and from disk, must come out
// the same, hold neither a CR nor a Ctrl-Z, and the reader must end: each line read consumes at
// least one byte, so no file gives more lines than it has bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::bytesOf(data, size);
    rtl::TextFileReader memory = rtl::TextFileReader::fromContent(bytes);
    std::vector<std::string> lines;
    while (!memory.eof()) {
        lines.push_back(memory.readLine());
        if (lines.size() > size) fuzz::fail("more lines than bytes");
        if (lines.back().find_first_of(std::string("\r\x1a")) != std::string::npos)
            fuzz::fail("a line holds a CR or a Ctrl-Z");
    }
    if (!memory.readLine().empty()) fuzz::fail("a line past the end is not empty");

    static const testing_support::TempFolder folder;
    static const std::string path = folder / "lines.dat";
    fuzz::putFile(path, bytes);
    if (rtl::readAllLines(path) != lines) fuzz::fail("the file and the same bytes in memory read apart");
    return 0;
}
