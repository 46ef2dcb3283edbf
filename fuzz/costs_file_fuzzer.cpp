#include "fuzz_support.h"
#include "startup/costs_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

}  // namespace

// costs.dat read into the Cost Details and Settings Details windows, as the settings load does.
// What the writer would store from a read must read back to the same lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment& environment = fuzz::Environment::get();
    const std::string path = environment.dataFile("costs.dat");
    fuzz::putFile(path, fuzz::bytesOf(data, size));
    fuzz::expectingReportedErrors([&] {
        startup::costsettingsread2();
        const std::vector<std::string> stored = startup::costsFileLines();
        fuzz::putFile(path, joined(stored));
        startup::costsettingsread2();
        if (startup::costsFileLines() != stored) fuzz::fail("costs written back read as other costs");
    });
    return 0;
}
