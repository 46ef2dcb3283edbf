#include "jobs/recent_files.h"
#include "rtl/text_file.h"
#include "windows/main/form1.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// history.dat's bytes read as start-up reads them into the File menu's recent files, each entry
// shortened for its menu caption. What is read, written back by the save's own writer, reads back
// as the same entries with the gaps closed, and writing those gives the same bytes again; no entry
// holds a line end or the end-of-file mark. The reader needs no window and no file, so inputs run
// at memory speed.
namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

// A path beginning "/gone" stands for a job file moved or deleted since it was saved; an empty line
// names no file.
bool present(const std::string& path) { return !path.empty() && path.rfind("/gone", 0) != 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const jobs::RecentFileList entries = jobs::readRecentFiles(bytes, present);
    jobs::RecentFileList closed{};
    std::copy_if(entries.begin(), entries.end(), closed.begin(), [](const std::string& e) { return !e.empty(); });
    for (const std::string& entry : entries) {
        if (entry.empty()) continue;
        if (!present(entry)) fail("a recent file that does not exist is listed");
        if (entry.find_first_of("\r\x1a") != std::string::npos) fail("an entry holds a CR or Ctrl-Z");
        TForm1::filetrunc(entry);
    }
    const std::string written = jobs::recentFilesText(entries);
    const jobs::RecentFileList reread = jobs::readRecentFiles(written, present);
    if (reread != closed) fail("the saved recent files read back as other entries");
    if (jobs::recentFilesText(reread) != written) fail("saving the recent files again gives other bytes");
    return 0;
}
