#include "startup/folder_tree.h"

#include "forms/std_controls.h"
#include "forms/tree_view.h"
#include "rtl/file_system.h"
#include "startup/lock_file.h"
#include "startup/main_window_view.h"
#include "startup/run_flags_view.h"
#include "startup/run_state.h"
#include "startup/tool_windows_view.h"

namespace startup {

namespace {

std::string folderFilePath() { return run().DataFolder + kFolderFile; }

// The search window's folder choice: an empty entry, then every folder in tree order. The search
// window declares the choice with its own controls; until it does there is nothing to fill.
void fillSearchFolderChoice(const forms::TTreeView& tree) {
    forms::TComboBox* choice = searchFolderChoice();
    if (!choice) return;
    choice->Items().Clear();
    choice->Items().Add("");
    for (forms::TTreeNode* n = tree.Items().GetFirstNode(); n; n = n->GetNext()) choice->Items().Add(n->Text());
}

}  // namespace

void folderread() {
    run().ReadWriteMode = true;
    withLock(kFolderLock, run().DataFolder + kFolderLock.file, [](bool) { folderread2(); });
}

void folderread2() {
    forms::TTreeView& tree = folderTree();
    tree.LoadFromFile(folderFilePath());
    markFixedFolders(tree);
    fillSearchFolderChoice(tree);
    joblistread4();
}

void markFixedFolders(forms::TTreeView& tree) {
    forms::TTreeNode* first = tree.Items().GetFirstNode();
    if (!first) return;
    first->setImageIndex(kRootFolderImage);
    first->setSelectedIndex(kRootFolderImage);
    forms::TTreeNode* current = nullptr;
    for (forms::TTreeNode* n = first; n; n = n->GetNext()) {
        if (n->Text() == kCurrentFolder) current = n;
        if (n->Text() == kDeletedFolder) {
            n->setImageIndex(kDeletedFolderImage);
            n->setSelectedIndex(kDeletedFolderImage);
        }
    }
    if (current) tree.setSelected(current);
}

bool IsDuplicateName(const forms::TTreeView& tree, const std::string& name) {
    for (forms::TTreeNode* n = tree.Items().GetFirstNode(); n; n = n->GetNext())
        if (n->Text() == name) return true;
    return false;
}

bool IsDuplicateName(const forms::TTreeNode* node, const std::string& name) {
    if (node && node->TreeView()) return IsDuplicateName(*node->TreeView(), name);
    return mainWindowExists() && IsDuplicateName(folderTree(), name);
}

// The tree this copy saved is the tree it shows: the job list's timer reads back only what
// another copy saved (reading our own back would fold the tree and drop the chosen folder a moment
// after a folder command, under whatever the user does next).
void saveFolderTree(const forms::TTreeView& tree) {
    tree.SaveToFile(folderFilePath());
    runFlags().FolderFileSeenStamp = rtl::fileStamp(folderFilePath());
}

}  // namespace startup
