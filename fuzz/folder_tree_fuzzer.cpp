#include "fuzz_support.h"
#include "forms/tree_view.h"
#include "startup/folder_tree.h"
#include "windows/main/form1.h"

#include <cstddef>
#include <cstdint>
#include <string>

// folders.dat loaded into the main window's folder tree, its fixed folders marked and the search
// window's folder choice filled, as start-up and the tree's refresh do. A tree the program saved
// must load again into the same tree, nameless folders included (a nameless top-level folder is
// an empty line). Loaded texts never start with a TAB or blank and never hold a CR, so equal
// saves mean equal trees.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment& environment = fuzz::Environment::get();
    const std::string path = environment.dataFile(startup::kFolderFile);
    fuzz::putFile(path, fuzz::bytesOf(data, size));
    fuzz::expectingReportedErrors([&] { startup::folderread2(); });
    fuzz::expectingReportedErrors([&] {
        startup::saveFolderTree(*Form1->tv_eg1);
        const std::string saved = rtl::readWholeFile(path);
        const int nodes = Form1->tv_eg1->Items().Count();
        startup::folderread2();
        if (Form1->tv_eg1->Items().Count() != nodes) fuzz::fail("a saved folder tree loads with other nodes");
        startup::saveFolderTree(*Form1->tv_eg1);
        if (rtl::readWholeFile(path) != saved) fuzz::fail("a saved folder tree loads as another tree");
    });
    return 0;
}
