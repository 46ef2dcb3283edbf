/*
 * Checks the way the folder tree travels between the tree view on Form1 and folders.dat, and the
 * lock file folder.lok that guards the load. In the file each node is one CRLF line whose leading
 * tabs give its level. Tests about the format write bytes and call folderread2, while tests about
 * locking go through folderread. The outcome is read back from the tree, from
 * startup::run().ReadWriteMode, from the boxes the scripted host recorded and from whether the
 * lock file is still there.
 */
#include "startup/folder_tree.h"

#include "forms/tree_view.h"
#include "rtl/errors.h"
#include "startup/run_state.h"
#include "startup_fixture.h"
#include "windows/main/form1.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using startup_test::StartupTest;
using Nodes = std::vector<std::pair<int, std::string>>;

class FolderTreeTest : public StartupTest {
protected:
    forms::TTreeView& tree() { return *Form1->tv_eg1; }
    std::string folderFile() const { return dataFolder() + "folders.dat"; }
    std::string folderLock() const { return dataFolder() + "folder.lok"; }

    // Flattens the tree in display order, each parent before its children. Level and order
    // together fix the shape, so comparing two of these lists compares whole trees.
    Nodes nodes() {
        Nodes out;
        for (forms::TTreeNode* n = tree().Items().GetFirstNode(); n; n = n->GetNext())
            out.emplace_back(n->Level(), n->Text());
        return out;
    }
    // Gives the first node in display order with exactly this text, or nullptr. Of two folders
    // with the same name, the later one cannot be reached this way.
    forms::TTreeNode* node(const std::string& text) {
        for (forms::TTreeNode* n = tree().Items().GetFirstNode(); n; n = n->GetNext())
            if (n->Text() == text) return n;
        return nullptr;
    }
    // Root with the two fixed folders and Reprints under "Current Quotes and Jobs".
    void buildShopTree() {
        auto& items = tree().Items();
        forms::TTreeNode* root = items.AddChild(nullptr, "Root");
        forms::TTreeNode* current = items.AddChild(root, "Current Quotes and Jobs");
        items.AddChild(current, "Reprints");
        items.AddChild(root, "Deleted Quotes and Jobs");
    }
};

// What nodes() gives for buildShopTree(); the two have to change together, along with the bytes
// expected in the save test.
const Nodes kShopTree = {{0, "Root"}, {1, "Current Quotes and Jobs"}, {2, "Reprints"}, {1, "Deleted Quotes and Jobs"}};

TEST_F(FolderTreeTest, SavesOneLinePerNodeIndentedByTabsAndLoadsItBack) {
    buildShopTree();
    startup::saveFolderTree(tree());
    EXPECT_EQ(bytesOf(folderFile()),
              "Root\r\n\tCurrent Quotes and Jobs\r\n\t\tReprints\r\n\tDeleted Quotes and Jobs\r\n");

    // Emptied so that the nodes compared below can only have come from the file.
    tree().Items().Clear();
    startup::folderread2();
    EXPECT_EQ(nodes(), kShopTree);
    // The file holds no images: the load sets them by folder name, for the plain and the selected
    // state alike. An ordinary folder such as Reprints keeps -1.
    EXPECT_EQ(node("Root")->ImageIndex(), startup::kRootFolderImage);
    EXPECT_EQ(node("Root")->SelectedIndex(), startup::kRootFolderImage);
    EXPECT_EQ(node("Deleted Quotes and Jobs")->ImageIndex(), startup::kDeletedFolderImage);
    EXPECT_EQ(node("Deleted Quotes and Jobs")->SelectedIndex(), startup::kDeletedFolderImage);
    EXPECT_EQ(node("Reprints")->ImageIndex(), -1);
    EXPECT_EQ(tree().Selected(), node("Current Quotes and Jobs"));
}

TEST_F(FolderTreeTest, AnEmptyTreeIsAnEmptyFile) {
    startup::saveFolderTree(tree());
    EXPECT_EQ(bytesOf(folderFile()), "");
    // With no fixed folder to select, the load still has to finish without an error.
    startup::folderread2();
    EXPECT_TRUE(nodes().empty());
}

// Each leading tab or blank counts as one level, so "\t Acme" lands on level 2. The first line
// becomes a root whatever its indent, and a later line may climb back several levels at once. Only
// CRLF ends a line, so a bare LF stays inside the node's text.
TEST_F(FolderTreeTest, ReadsLevelsFromLeadingTabsAndBlanks) {
    struct Case {
        const char* name;
        const char* file;
        Nodes expected;
    };
    const Case cases[] = {
        {"blanks give depth", "Root\r\n\tCurrent\r\n\t Acme\r\n", {{0, "Root"}, {1, "Current"}, {2, "Acme"}}},
        {"first line indented", "\t\tRoot\r\n\tCurrent\r\n", {{0, "Root"}, {1, "Current"}}},
        {"back up two levels", "Root\r\n\tA\r\n\t\tB\r\nTop\r\n", {{0, "Root"}, {1, "A"}, {2, "B"}, {0, "Top"}}},
        {"LF ends no line", "Root\r\n\tA\nB\r\n", {{0, "Root"}, {1, "A\nB"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(folderFile(), c.file);
        // The tree is not cleared between cases, so the comparison also shows that a load replaces
        // the old nodes instead of adding to them.
        startup::folderread2();
        EXPECT_EQ(nodes(), c.expected);
    }
}

TEST_F(FolderTreeTest, TheLastFolderOfAFixedNameIsTheOneSelected) {
    writeBytes(folderFile(), "Root\r\n\tCurrent Quotes and Jobs\r\n\tOld\r\n\t\tCurrent Quotes and Jobs\r\n");
    startup::folderread2();
    ASSERT_NE(tree().Selected(), nullptr);
    // Both candidates have the same text, so the level tells them apart: 1 for the first, 2 for
    // the last.
    EXPECT_EQ(tree().Selected()->Level(), 2);
}

TEST_F(FolderTreeTest, ALineTwoLevelsDeeperStopsTheLoadKeepingWhatWasRead) {
    // "Deep" has three tabs straight after a level 0 line, where level 1 is the deepest that fits.
    // "Later" would fit, but the load has already stopped by then.
    writeBytes(folderFile(), "Root\r\n\t\t\tDeep\r\n\tLater\r\n");
    try {
        startup::folderread2();
        FAIL() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid level (3) for item \"Deep\"");
    }
    EXPECT_EQ(nodes(), (Nodes{{0, "Root"}}));
}

TEST_F(FolderTreeTest, AMissingFileLeavesTheTreeAndReleasesTheLock) {
    buildShopTree();
    try {
        startup::folderread();
        FAIL() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + folderFile());
    }
    // The old nodes survive because the file is opened before the tree is emptied. Swapping those
    // steps would lose the user's folders whenever the file is missing.
    EXPECT_EQ(nodes(), kShopTree);
    EXPECT_FALSE(rtl::FileExists(folderLock()));
}

// The node passed in does not limit the search: Root lies above Reprints and is still found, and
// nullptr gives the same answers. The node's own name counts as a duplicate too. Case and trailing
// blanks make a name different.
TEST_F(FolderTreeTest, DuplicateNamesAreExactAndSearchTheWholeTree) {
    buildShopTree();
    forms::TTreeNode* reprints = node("Reprints");
    struct Case {
        const char* name;
        bool duplicate;
    };
    const Case cases[] = {
        {"Root", true},      {"Reprints", true},   {"Deleted Quotes and Jobs", true},
        {"reprints", false}, {"Reprints ", false}, {"Customers", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(startup::IsDuplicateName(reprints, c.name), c.duplicate) << c.name;
        EXPECT_EQ(Form1->IsDuplicateName(nullptr, c.name), c.duplicate) << c.name;
    }
}

struct LockCase {
    const char* name;
    bool quiet;
    int answer;  // 0: no question expected
    // Expected ReadWriteMode after the load. The quiet case keeps it true although the lock was
    // not obtained.
    bool readWrite;
    // Whether the other user's file is still there afterwards. Breaking the lock replaces it with
    // our own, which the end of the load then deletes.
    bool othersLockStays;
};

class FolderLockTest : public FolderTreeTest, public ::testing::WithParamInterface<LockCase> {};

// The load runs in every case; a held lock is passed over quietly during start-up, otherwise the
// user may break it (Yes) or go on read-only (No).
TEST_P(FolderLockTest, LoadsWhateverBecomesOfAHeldLock) {
    const LockCase& c = GetParam();
    const std::string othersLine = "The Folder file is locked by bob on 5/3/2024 at 2:00pm.";
    writeBytes(folderLock(), othersLine + "\r\n");
    writeBytes(folderFile(), "Root\r\n\tCurrent Quotes and Jobs\r\n");
    startup::run().QuietLocks = c.quiet;
    // The answer has to be queued before the load, because the question is asked inside
    // folderread().
    if (c.answer) host->answer(c.answer);
    startup::folderread();

    EXPECT_EQ(nodes(), (Nodes{{0, "Root"}, {1, "Current Quotes and Jobs"}}));
    ASSERT_EQ(host->boxes().size(), c.answer ? 1u : 0u);
    if (c.answer) {
        // rfind from position 0 is a prefix test: the box must open with the lock file's own line,
        // without its CRLF, followed by the advice.
        EXPECT_EQ(host->boxes()[0].request.text.rfind(othersLine + " Please ensure", 0), 0u);
    }
    EXPECT_EQ(startup::run().ReadWriteMode, c.readWrite);
    EXPECT_EQ(rtl::FileExists(folderLock()), c.othersLockStays);
}

// The name of each case becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(HeldLock, FolderLockTest,
                         ::testing::Values(LockCase{"Quiet", true, 0, true, true},
                                           LockCase{"Break", false, forms::mrYes, true, false},
                                           LockCase{"ReadOnly", false, forms::mrNo, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FolderTreeTest, AFreeLockIsTakenForTheLoadAndReleased) {
    writeBytes(folderFile(), "Root\r\n");
    // Starts read-only, to show that taking the lock switches writing back on.
    startup::run().ReadWriteMode = false;
    startup::folderread();
    EXPECT_EQ(nodes(), (Nodes{{0, "Root"}}));
    EXPECT_TRUE(startup::run().ReadWriteMode);
    EXPECT_FALSE(rtl::FileExists(folderLock()));
    EXPECT_TRUE(host->boxes().empty());
}

}  // namespace
