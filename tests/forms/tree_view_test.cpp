/*
 * Checks a tree view through the file it loads and saves, the order of its nodes, and its
 * selection, expanding and editing. The file holds one node per line, with leading tabs giving the
 * level, and outline turns the tree into "level:text" strings so that a whole tree is compared at
 * once. The tests share a fixture that supplies a form with one tree, which counts selection
 * changes, and a temporary folder for the files.
 */
#include "forms/tree_view.h"

#include "forms/form.h"
#include "support/temp_folder.h"
#include "rtl/errors.h"
#include "support/app_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace forms;

// The handler counts into the form itself, so a test can tell a change that was announced from one
// that happened silently.
class TTreeForm : public TForm {
public:
    explicit TTreeForm(TComponent* owner) : TForm(owner, "TTreeForm", "TreeForm") {
        tv_eg1 = create<TTreeView>("tv_eg1");
        tv_eg1->OnChange = [this](TObject*, TTreeNode*) { ++changes; };
    }
    TTreeView* tv_eg1;
    int changes = 0;
};

// Each node as its level, a colon and its text, in tree order.
std::vector<std::string> outline(const TTreeView& tv) {
    std::vector<std::string> out;
    for (int i = 0; i < tv.Items().Count(); ++i) {
        TTreeNode* n = tv.Items().Item(i);
        out.push_back(std::to_string(n->Level()) + ":" + n->Text());
    }
    return out;
}

class TreeViewTest : public testing_support::AppFixture {
protected:
    TTreeView& tree() { return *form->tv_eg1; }
    // Member initializers run after the base class is constructed, so the application fixture is
    // ready when the form is created. tree() relies on this pointer.
    TTreeForm* form = createForm<TTreeForm>();
    testing_support::TempFolder folder;
};

TEST_F(TreeViewTest, FileRoundTripsByteForByte) {
    const std::string bytes = "Root\r\n\tCurrent Quotes and Jobs\r\n\t\tReprints\r\n\tDeleted Quotes and Jobs\r\n";
    tree().LoadFromFile(folder.write("folders.dat", bytes));
    EXPECT_EQ(outline(tree()), (std::vector<std::string>{"0:Root", "1:Current Quotes and Jobs", "2:Reprints",
                                                         "1:Deleted Quotes and Jobs"}));
    // After "Reprints" at level 2, a line with one tab climbs back: its parent is the root and not
    // the node before it.
    EXPECT_EQ(tree().Items().Item(3)->Parent(), tree().Items().GetFirstNode());
    tree().SaveToFile(folder / "saved.dat");
    EXPECT_EQ(folder.read("saved.dat"), bytes);
}

TEST_F(TreeViewTest, LoadingFollowsTheLevelRules) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> nodes;
        std::string error;
    };
    // The level is the number of leading tabs and blanks, and a line may go at most one level
    // deeper than the node before it. The first line counts as level 0 whatever stands before it.
    // So in "\t\tX", "\t\tY" the X sits at level 0, and Y at level 2 would skip level 1, which is
    // an error.
    const Case cases[] = {
        {"shallower line climbs to its level", "R\r\n\tA\r\n\t\tB\r\n\t\t\tC\r\n\tD\r\nE\r\n",
         {"0:R", "1:A", "2:B", "3:C", "1:D", "0:E"}, ""},
        {"first line is top level whatever its tabs", "\t\tX\r\n\tY\r\n", {"0:X", "1:Y"}, ""},
        {"blanks count towards the level", "R\r\n A\r\n \tB\r\n", {"0:R", "1:A", "2:B"}, ""},
        {"an empty line is a nameless top-level node", "R\r\n\r\n\tA\r\n\r\n", {"0:R", "0:", "1:A", "0:"}, ""},
        {"a lone empty line", "\r\n", {"0:"}, ""},
        {"lone LF stays inside the text", "R\r\n\tA\nB\r\n", {"0:R", "1:A\nB"}, ""},
        {"Ctrl-Z ends the file", "R\r\n\tA\r\n\x1a\tB\r\n", {"0:R", "1:A"}, ""},
        {"two levels deeper is an error", "R\r\n\tA\r\n\t\t\tX\r\n\tB\r\n", {"0:R", "1:A"},
         "Invalid level (3) for item \"X\""},
        {"deeper than the top-level first line", "\t\tX\r\n\t\tY\r\n", {"0:X"}, "Invalid level (2) for item \"Y\""},
        {"empty file clears the tree", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This node must be gone after the load, so each case also shows that loading replaces the
        // tree, even for an empty file.
        tree().Items().AddChild(nullptr, "left over");
        const std::string path = folder.write("case.dat", c.bytes);
        try {
            tree().LoadFromFile(path);
            // Reached when nothing was thrown, so a case that expects an error fails here.
            EXPECT_EQ(c.error, "");
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.what(), c.error);
        }
        // Checked after a failed load as well: the nodes before the bad line stay and the lines
        // after it are not read, which leaves "R" and "A" but no "B".
        EXPECT_EQ(outline(tree()), c.nodes);
    }
}

// A folder left without a name, wherever it stands, keeps its place and its subfolders.
TEST_F(TreeViewTest, NamelessNodesLoadBackIntoTheSameTree) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> nodes;  // level and text, in tree order
        std::string file;
    };
    const Case cases[] = {
        {"first and only", {{0, ""}}, "\r\n"},
        {"first, with children", {{0, ""}, {1, "A"}, {2, ""}, {1, "B"}}, "\r\n\tA\r\n\t\t\r\n\tB\r\n"},
        {"between top-level nodes", {{0, "R"}, {1, "A"}, {0, ""}, {1, "C"}, {0, "S"}},
         "R\r\n\tA\r\n\r\n\tC\r\nS\r\n"},
        {"last, after a deep node", {{0, "R"}, {1, "A"}, {2, "B"}, {0, ""}}, "R\r\n\tA\r\n\t\tB\r\n\r\n"},
        {"two in a row", {{0, ""}, {0, ""}}, "\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTreeNodes& items = tree().Items();
        items.Clear();
        std::vector<std::string> expected;
        std::vector<TTreeNode*> open;  // the last node added at each level
        for (const auto& [level, text] : c.nodes) {
            // The parent is the latest node one level up. The levels in a case must therefore
            // start at 0 and rise by one at most, or this index lies outside the list.
            TTreeNode* parent = level == 0 ? nullptr : open[static_cast<size_t>(level - 1)];
            // Cutting the list to the node's level forgets deeper nodes that can no longer be
            // parents. After levels 0, 1 and 2, a new node at level 0 empties it before it is
            // added itself.
            open.resize(static_cast<size_t>(level));
            open.push_back(items.AddChild(parent, text));
            expected.push_back(std::to_string(level) + ":" + text);
        }
        tree().SaveToFile(folder / "saved.dat");
        EXPECT_EQ(folder.read("saved.dat"), c.file);
        items.Clear();
        tree().LoadFromFile(folder / "saved.dat");
        EXPECT_EQ(outline(tree()), expected);
    }
}

// The fuzzer's input: a first line of TABs only used to lose its folder on the next load.
TEST_F(TreeViewTest, IndentedNamelessFirstLineSurvivesASaveAndLoad) {
    // The three tabs make one nameless node at level 0. It is saved as a bare line end, which must
    // load as a node again and not as an empty file.
    tree().LoadFromFile(folder.write("folders.dat", "\t\t\t"));
    tree().SaveToFile(folder / "folders.dat");
    tree().LoadFromFile(folder / "folders.dat");
    EXPECT_EQ(outline(tree()), std::vector<std::string>{"0:"});
}

TEST_F(TreeViewTest, LineTwoLevelsDeeperGivesTheLevelAndText) {
    const std::string path = folder.write("bad.dat", "Root\r\n\t\tX\r\n");
    try {
        tree().LoadFromFile(path);
        FAIL() << "no exception";
    } catch (const rtl::Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid level (2) for item \"X\"");
    }
}

TEST_F(TreeViewTest, MissingFileRaisesCannotOpenAndKeepsTheTree) {
    tree().Items().AddChild(nullptr, "Root");
    const std::string path = folder / "folders.dat";
    try {
        tree().LoadFromFile(path);
        FAIL() << "no exception";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.what(), "Cannot open file " + path);
    }
    // The old node must survive, so the tree may be cleared only once the file has been opened.
    EXPECT_EQ(outline(tree()), std::vector<std::string>{"0:Root"});
}

TEST_F(TreeViewTest, EmptyTreeSavesAnEmptyFile) {
    tree().SaveToFile(folder / "empty.dat");
    // No nodes means no bytes at all; a single line end would load as one nameless node.
    EXPECT_EQ(folder.read("empty.dat"), "");
}

TEST_F(TreeViewTest, NodesKeepTreeOrderWhereverTheyAreAdded) {
    TTreeNodes& items = tree().Items();
    // AddFirst puts "a" before all of b's siblings, Add puts "d" after them, and Insert puts "c"
    // directly before "d". The children follow the same pattern: "b2" is added first, then "b1"
    // goes in front of it.
    TTreeNode* b = items.AddChild(nullptr, "b");
    TTreeNode* a = items.AddFirst(b, "a");
    TTreeNode* d = items.Add(b, "d");
    TTreeNode* c = items.Insert(d, "c");
    TTreeNode* b2 = items.AddChild(b, "b2");
    items.AddChildFirst(b, "b1");
    EXPECT_EQ(outline(tree()), (std::vector<std::string>{"0:a", "0:b", "1:b1", "1:b2", "0:c", "0:d"}));
    // The absolute index counts through the whole tree, a, b, b1, b2, while Index counts among the
    // siblings only.
    EXPECT_EQ(b2->AbsoluteIndex(), 3);
    EXPECT_EQ(b2->Index(), 1);
    EXPECT_EQ(c->GetPrev(), b2);
    EXPECT_EQ(b2->GetNext(), c);
    EXPECT_EQ(d->GetNext(), nullptr);
    EXPECT_EQ(a->getNextSibling(), b);
    EXPECT_EQ(b->Count(), 2);
    EXPECT_TRUE(b2->HasAsParent(b));
    // The valid indexes are 0 and 1 for the children of b, and 0 to 5 for the six nodes of the
    // tree, so both calls ask for the first one past the end.
    EXPECT_THROW(b->Item(2), rtl::EListError);
    EXPECT_THROW(items.Item(6), rtl::EListError);
}

TEST_F(TreeViewTest, DeletingTheSelectedSubtreeLeavesNoSelectionSilently) {
    TTreeNodes& items = tree().Items();
    TTreeNode* root = items.AddChild(nullptr, "Root");
    TTreeNode* child = items.AddChild(root, "Child");
    items.Add(root, "Other");
    // Selecting a node announces one change and also expands its parent, so that the node can be
    // seen.
    tree().setSelected(child);
    EXPECT_EQ(form->changes, 1);
    EXPECT_TRUE(root->Expanded());
    // The selected child goes with its parent. The selection becomes null without another call of
    // OnChange, and the pointers root and child must not be used from here on.
    root->Delete();
    EXPECT_EQ(tree().Selected(), nullptr);
    EXPECT_EQ(form->changes, 1);
    EXPECT_EQ(outline(tree()), std::vector<std::string>{"0:Other"});
}

TEST_F(TreeViewTest, NodeAtPointCountsOnlyShownRows) {
    TTreeNodes& items = tree().Items();
    TTreeNode* root = items.AddChild(nullptr, "Root");
    TTreeNode* child = items.AddChild(root, "Child");
    TTreeNode* next = items.Add(root, "Next");
    // One pixel below the first row lies in the second row. With the root collapsed that is
    // "Next"; once it is expanded, "Child" takes the place.
    const int row = tree().ItemHeight();
    EXPECT_EQ(tree().GetNodeAt(5, row + 1), next);
    root->Expand(false);
    EXPECT_EQ(tree().GetNodeAt(5, row + 1), child);
    // Three rows are shown, covering 0 to 3 * row - 1, so this point is just below the last one.
    EXPECT_EQ(tree().GetNodeAt(5, 3 * row), nullptr);
    EXPECT_EQ(tree().GetNodeAt(-1, 0), nullptr);
}

TEST_F(TreeViewTest, ExpandingAsksItsHandlers) {
    TTreeNode* root = tree().Items().AddChild(nullptr, "Root");
    tree().Items().AddChild(root, "Child");
    std::vector<std::string> log;
    // The entry is logged before the size is read: it is 1 on the first call, which refuses, and 2
    // on the second, which allows.
    tree().OnExpanding = [&](TObject*, TTreeNode*, bool& allow) {
        log.push_back("expanding");
        allow = log.size() > 1;
    };
    tree().OnExpanded = [&](TObject*, TTreeNode*) { log.push_back("expanded"); };
    tree().userExpand(root, true);
    EXPECT_FALSE(root->Expanded());
    tree().userExpand(root, true);
    EXPECT_TRUE(root->Expanded());
    // The refused attempt leaves "expanding" without an "expanded" after it.
    EXPECT_EQ(log, (std::vector<std::string>{"expanding", "expanding", "expanded"}));
}

TEST_F(TreeViewTest, EditingInPlaceTakesTheEditedText) {
    TTreeNode* node = tree().Items().AddChild(nullptr, "Old");
    // The handler receives the new text by reference, and what it leaves there is what the node
    // stores.
    tree().OnEdited = [](TObject*, TTreeNode*, std::string& s) { s += " (edited)"; };
    tree().userEditNode(node, "New");
    EXPECT_EQ(node->Text(), "New (edited)");
    // A read-only tree ignores the edit as a whole, so neither the new text nor a second suffix
    // reaches the node.
    tree().setReadOnly(true);
    tree().userEditNode(node, "Refused");
    EXPECT_EQ(node->Text(), "New (edited)");
}

}  // namespace
