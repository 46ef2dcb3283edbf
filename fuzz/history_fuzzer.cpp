#include "fuzz_support.h"
#include "forms/menus.h"
#include "startup/file_helpers.h"
#include "windows/main/form1.h"

#include <cstddef>
#include <cstdint>
#include <string>

// history.dat read by start-up into the File menu's recent files (the main window's show handler,
// which brings the whole program up on the data folder), and every line of it shortened for its
// menu caption. An entry that start-up keeps must name a file that can be read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment& environment = fuzz::Environment::get();
    static const bool prepared = [&] {
        fuzz::putFile(environment.configFolder() + "/path.dat", environment.dataFolder() + "\r\nadmin\r\n");
        return true;
    }();
    (void)prepared;
    const std::string bytes = fuzz::bytesOf(data, size);
    fuzz::putFile(environment.dataFile("history.dat"), bytes);

    rtl::TextFileReader lines = rtl::TextFileReader::fromContent(bytes);
    while (!lines.eof()) TForm1::filetrunc(lines.readLine());

    Form1->RecentFiles = {};
    fuzz::expectingReportedErrors([] { Form1->FormShow(Form1); });
    for (const std::string& entry : Form1->RecentFiles)
        if (!entry.empty() && !startup::fileexists2(entry)) fuzz::fail("a recent file that does not exist is listed");
    return 0;
}
