#include "fuzz_support.h"
#include "forms/tree_view.h"
#include "startup/folder_tree.h"
#include "windows/main/form1.h"

#include <cstddef>
#include <cstdint>
#include <string>

// folders.dat loaded into the main window's folder tree, its fixed folders marked and the search
// window's folder choice filled, as start-up and the tree's refresh do. A tree the program saved
// must load again into the same tree. Known and left to the tree's owners: a nameless folder at
// the top level is saved as an empty line, which the load passes over (docs/RELIABILITY.md).
namespace {

bool namelessTopFolder(const forms::TTreeView& tree) {
    for (forms::TTreeNode* n = tree.Items().GetFirstNode(); n; n = n->getNextSibling())
        if (n->Text().empty()) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment& environment = fuzz::Environment::get();
    const std::string path = environment.dataFile(startup::kFolderFile);
    fuzz::putFile(path, fuzz::bytesOf(data, size));
    fuzz::expectingReportedErrors([&] { startup::folderread2(); });
    if (namelessTopFolder(*Form1->tv_eg1)) return 0;
    fuzz::expectingReportedErrors([&] {
        startup::saveFolderTree(*Form1->tv_eg1);
        const std::string saved = rtl::readWholeFile(path);
        startup::folderread2();
        startup::saveFolderTree(*Form1->tv_eg1);
        if (rtl::readWholeFile(path) != saved) fuzz::fail("a saved folder tree loads as another tree");
    });
    return 0;
}
