#include "fuzz_support.h"
#include "startup/path_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

// path.dat as start-up reads it: the data folder line, the user and the column widths. Every width
// must come out usable (not negative) and the data folder must end in "/".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testing_support::TempFolder folder;
    static const std::string path = folder / "path.dat";
    fuzz::putFile(path, fuzz::bytesOf(data, size));
    fuzz::expectingReportedErrors([&] {
        const startup::PathFileContent content = startup::readPathFile(path);
        for (const int width : content.columnWidths)
            if (width < 0) fuzz::fail("a negative column width");
        const std::string folderLine = startup::normaliseDataFolder(content.dataFolderLine);
        if (folderLine.empty() || folderLine.back() != '/') fuzz::fail("a data folder without its final /");
    });
    return 0;
}
