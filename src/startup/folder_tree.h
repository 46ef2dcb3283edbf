#pragma once

#include <string>

namespace forms {
class TTreeNode;
class TTreeView;
}  // namespace forms

// folders.dat: the folder tree of the job list, shared by every copy of the program that uses the
// data folder. One line a node in tree order, its level written as that many TABs before its name,
// CR LF line ends; an empty tree is an empty file. The tree shown is the main window's tv_eg1.
namespace startup {

constexpr const char* kFolderFile = "folders.dat";
constexpr const char* kCurrentFolder = "Current Quotes and Jobs";
constexpr const char* kDeletedFolder = "Deleted Quotes and Jobs";

// Images of the tree's image list.
constexpr int kFolderImage = 0;
constexpr int kDeletedFolderImage = 1;
constexpr int kRootFolderImage = 2;

// Loads the tree under "folder.lok" (ReadWriteMode true first; a held lock is passed over quietly
// while QuietLocks is set, otherwise the user may break it or load read-only). The lock is
// released on every way out, a failed load included.
void folderread();

// The load proper, without a lock: the tree replaced by folders.dat, the fixed folders marked, the
// search window's folder choice refilled, and the job list of the selected folder read. A file
// that cannot be opened raises "Cannot open file <path>" and leaves the tree as it was; a line two
// or more levels deeper than the one before raises "Invalid level (%d) for item "%s"", the nodes
// read before it staying in the tree and the rest of the load not done.
void folderread2();

// Gives the first node the root's image and every node named "Deleted Quotes and Jobs" the image
// of deleted work, and selects the last node named "Current Quotes and Jobs" (none when there is
// no such node: the selection is left alone).
void markFixedFolders(forms::TTreeView& tree);

// True when some node of the whole tree is named exactly name (same characters, same case); the
// node only tells which tree to search.
bool IsDuplicateName(const forms::TTreeNode* node, const std::string& name);
bool IsDuplicateName(const forms::TTreeView& tree, const std::string& name);

// Writes the whole tree to folders.dat in the data folder. The rewrite is atomic: a failure leaves
// the old file whole. Takes no lock, as the folder commands that call it do not.
void saveFolderTree(const forms::TTreeView& tree);

}  // namespace startup
