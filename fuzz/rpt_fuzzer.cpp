#include "fuzz_support.h"
#include "windows/graphic/report1_p.h"
#include "paperwork/graphic/saved_page.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A saved page (".rpt") as arbitrary bytes: the pure parser, and the preview opening it as the open
// command does (the damaged-file message, the page parked and rebuilt, the pictures beside it). A
// page that reads writes, reads and writes again to the same bytes, and what the preview saves
// after opening it reads again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment& environment = fuzz::Environment::get();
    const std::string bytes = fuzz::bytesOf(data, size);
    const paperwork::SavedPageParse read = paperwork::parseSavedPage(bytes);
    if (read.ok) {
        const std::string once = paperwork::writeSavedPage(read.page);
        const paperwork::SavedPageParse again = paperwork::parseSavedPage(once);
        if (!again.ok) fuzz::fail("a written page does not read");
        if (paperwork::writeSavedPage(again.page) != once) fuzz::fail("a second write differs from the first");
    } else if (read.damagedLine < 1) {
        fuzz::fail("a damaged page names no line");
    }

    const std::string path = environment.dataFile("Fuzz.rpt");
    fuzz::putFile(path, bytes);
    bool opened = false;
    fuzz::expectingReportedErrors([&] { opened = report1_p->readinput_2(path); });
    if (opened != read.ok) fuzz::fail("the preview and the parser disagree about the file");
    if (opened) {
        const std::string written = environment.dataFile("Fuzz2.rpt");
        fuzz::expectingReportedErrors([&] { report1_p->writeoutput2(written); });
        if (rtl::FileExists(written) && !paperwork::parseSavedPage(rtl::readWholeFile(written)).ok)
            fuzz::fail("the preview's save does not read");
    }
    return 0;
}
