#include "fuzz_support.h"
#include "startup/settings_file.h"
#include "startup/settings_load.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Reads the settings file as the settings load does, and gives what a save would store.
std::string readAndCompose(const std::string& path, const std::string& bytes) {
    fuzz::putFile(path, bytes);
    startup::settingsread2();
    return startup::settingsFileContent();
}

}  // namespace

// settings.dat read into the Settings Details window and every choice list, then the Cost Details
// tables rebuilt, as the settings load does. A save may bring a file of an older version up to
// date once (the fixed "N.A." lamination row, for one); from then on, what is saved must read back
// to the same file, or every save would change the settings.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment& environment = fuzz::Environment::get();
    const std::string path = environment.dataFile("settings.dat");
    fuzz::expectingReportedErrors([&] {
        const std::string first = readAndCompose(path, fuzz::bytesOf(data, size));
        const std::string second = readAndCompose(path, first);
        if (second != first && readAndCompose(path, second) != second)
            fuzz::fail("settings saved twice read as other settings");
    });
    return 0;
}
