#pragma once

#include "forms/component.h"
#include "forms/grids.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

class TImageList;
class TTreeNodes;
class TTreeView;

// One node of a tree view. Nodes belong to the tree's TTreeNodes, which creates and destroys them;
// a node's children are kept in their order.
class TTreeNode {
public:
    TTreeNode(TTreeNodes& owner, TTreeNode* parent, std::string text);
    TTreeNode(const TTreeNode&) = delete;
    TTreeNode& operator=(const TTreeNode&) = delete;

    const std::string& Text() const { return text_; }
    void setText(const std::string& s);
    // 0 for a top-level node.
    int Level() const;
    int ImageIndex() const { return imageIndex_; }
    void setImageIndex(int i);
    int SelectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int i);
    int StateIndex() const { return stateIndex_; }
    void setStateIndex(int i);
    void* Data() const { return data_; }
    void setData(void* d) { data_ = d; }

    // nullptr for a top-level node.
    TTreeNode* Parent() const;
    int Count() const { return static_cast<int>(children_.size()); }
    bool HasChildren() const { return !children_.empty(); }
    // Raises "List index out of bounds (%d)" for a bad index.
    TTreeNode* Item(int i) const;
    TTreeNode* getFirstChild() const;
    TTreeNode* GetLastChild() const;
    TTreeNode* getNextSibling() const;
    TTreeNode* getPrevSibling() const;
    // The next node in tree order (first child, else next sibling, else the next sibling of the
    // nearest ancestor that has one); nullptr after the last node.
    TTreeNode* GetNext() const;
    TTreeNode* GetPrev() const;
    // Position among its siblings, and in the whole tree in tree order.
    int Index() const;
    int AbsoluteIndex() const;

    bool Expanded() const { return expanded_; }
    // Expanding or collapsing a node with children asks OnExpanding / OnCollapsing, which may refuse.
    void setExpanded(bool e);
    void Expand(bool recurse);
    void Collapse(bool recurse);
    bool Selected() const;
    // True when this node lies below the given one.
    bool HasAsParent(const TTreeNode* node) const;
    TTreeView* TreeView() const;
    TTreeNodes& Owner() const { return owner_; }
    // Deletes this node and its subtree.
    void Delete();
    void DeleteChildren();

private:
    friend class TTreeNodes;
    friend class TTreeView;
    TTreeNodes& owner_;
    TTreeNode* parent_;  // the tree's hidden root for top-level nodes
    std::vector<std::unique_ptr<TTreeNode>> children_;
    std::string text_;
    int imageIndex_ = -1, selectedIndex_ = -1, stateIndex_ = -1;
    void* data_ = nullptr;
    bool expanded_ = false;
};

// The nodes of a tree view. Item(i) and Count run over all nodes in tree order.
class TTreeNodes {
public:
    explicit TTreeNodes(TTreeView* view);
    ~TTreeNodes();
    TTreeNodes(const TTreeNodes&) = delete;
    TTreeNodes& operator=(const TTreeNodes&) = delete;

    int Count() const;
    TTreeNode* Item(int i) const;
    TTreeNode* operator[](int i) const { return Item(i); }
    TTreeNode* GetFirstNode() const;

    // A new last sibling of the given node (a top-level node when it is nullptr).
    TTreeNode* Add(TTreeNode* sibling, const std::string& text);
    // A new first sibling of the given node.
    TTreeNode* AddFirst(TTreeNode* sibling, const std::string& text);
    // A new last (first) child of the parent (a top-level node when it is nullptr).
    TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
    TTreeNode* AddChildFirst(TTreeNode* parent, const std::string& text);
    // A new node just before the given sibling (the last top-level node when it is nullptr).
    TTreeNode* Insert(TTreeNode* sibling, const std::string& text);
    void Delete(TTreeNode* node);
    void Clear();
    // Peer updates wait until the outermost EndUpdate.
    void BeginUpdate() { ++updating_; }
    void EndUpdate();
    TTreeView* Owner() const { return view_; }

private:
    friend class TTreeNode;
    friend class TTreeView;
    TTreeNode* insertAt(TTreeNode* parent, size_t pos, const std::string& text);
    void structureChanged();
    void nodeChanged();
    const std::vector<TTreeNode*>& order() const;
    TTreeView* view_;
    TTreeNode root_;
    mutable std::vector<TTreeNode*> order_;
    mutable bool orderValid_ = false;
    int updating_ = 0;
    bool pending_ = false;
};

using TTVChangingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowChange)>;
using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
using TTVExpandingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowExpansion)>;
using TTVCollapsingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowCollapse)>;
using TTVExpandedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
using TTVEditingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowEdit)>;
using TTVEditedEvent = std::function<void(TObject* Sender, TTreeNode* Node, std::string& S)>;

// A tree view. Selected set from code fires OnChange when it differs; the user's selection asks
// OnChanging first. Deleting the selected node (or clearing the tree) leaves no selection and
// fires nothing.
//
// Peer updates: Cells for nodes, their texts, images and expansion; ItemIndex for the selection;
// Other for options and drag state.
class TTreeView : public TWinControl {
public:
    TTreeView(TComponent* owner, std::string name = {});
    ~TTreeView() override;
    std::string ClassName() const override { return "TTreeView"; }

    TTreeNodes& Items() { return *items_; }
    const TTreeNodes& Items() const { return *items_; }
    TTreeNode* Selected() const { return selected_; }
    void setSelected(TTreeNode* node);

    TImageList* Images() const { return images_; }
    void setImages(TImageList* l) { images_ = l; changed(Property::Other); }
    TImageList* StateImages() const { return stateImages_; }
    void setStateImages(TImageList* l) { stateImages_ = l; changed(Property::Other); }
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool b) { readOnly_ = b; changed(Property::Other); }
    bool HideSelection() const { return hideSelection_; }
    void setHideSelection(bool b) { hideSelection_ = b; changed(Property::Other); }
    bool ShowLines() const { return showLines_; }
    void setShowLines(bool b) { showLines_ = b; changed(Property::Other); }
    bool ShowRoot() const { return showRoot_; }
    void setShowRoot(bool b) { showRoot_ = b; changed(Property::Other); }
    bool ShowButtons() const { return showButtons_; }
    void setShowButtons(bool b) { showButtons_ = b; changed(Property::Other); }
    bool AutoExpand() const { return autoExpand_; }
    void setAutoExpand(bool b) { autoExpand_ = b; }
    int Indent() const { return indent_; }
    void setIndent(int i) { indent_ = i; changed(Property::Other); }
    // Height of one node's row, for hit tests.
    int ItemHeight() const { return 16; }

    // The node whose row lies under y among the nodes shown (every ancestor expanded), counted from
    // the top; nullptr below the last one or outside the control's width.
    TTreeNode* GetNodeAt(int x, int y) const;
    TTreeNode* DropTarget() const { return dropTarget_; }
    void setDropTarget(TTreeNode* n) { dropTarget_ = n; changed(Property::ItemIndex); }
    void FullExpand();
    void FullCollapse();

    // The tree's own text format: one node a line in tree order, its level as leading TABs, CR LF
    // line ends; an empty tree gives an empty file, and a nameless top-level node an empty line.
    // Saving replaces the file atomically.
    void SaveToFile(const std::string& path) const;
    // Reads that format by the data-file line rule: leading TABs and blanks give the level, the
    // first line is a top-level node whatever its level, and an empty line is a nameless top-level
    // node (a save writes an empty line for nothing else, so files saved from trees without one
    // read as they always did). A file that cannot be opened raises EInOutError "Cannot open file
    // <path>" and keeps the tree; a line two or more levels deeper than the one before raises
    // "Invalid level (%d) for item "%s"", the nodes read up to it staying in the tree.
    void LoadFromFile(const std::string& path);


    TTVChangingEvent OnChanging;
    TTVChangedEvent OnChange;
    TTVExpandingEvent OnExpanding;
    TTVExpandedEvent OnExpanded;
    TTVCollapsingEvent OnCollapsing;
    TTVExpandedEvent OnCollapsed;
    TTVEditingEvent OnEditing;
    TTVEditedEvent OnEdited;

    // The user clicks a node: OnChanging may refuse; then it becomes the selection with OnChange
    // (only when it differs), then OnClick.
    void userSelect(TTreeNode* node);
    // The user expands or collapses a node.
    void userExpand(TTreeNode* node, bool expand);
    // The user renames a node in place (not when ReadOnly): OnEditing may refuse, OnEdited may
    // change the text, which the node then takes.
    void userEditNode(TTreeNode* node, const std::string& text);

private:
    friend class TTreeNodes;
    friend class TTreeNode;
    // A node and its subtree are about to go.
    void forgetNode(TTreeNode* node);
    void nodesChanged() { changed(Property::Cells); }
    bool askExpand(TTreeNode* node, bool expand);
    void expanded(TTreeNode* node, bool expand);

    std::unique_ptr<TTreeNodes> items_;
    TTreeNode* selected_ = nullptr;
    TTreeNode* dropTarget_ = nullptr;
    TImageList* images_ = nullptr;
    TImageList* stateImages_ = nullptr;
    bool readOnly_ = false, hideSelection_ = true, showLines_ = true, showRoot_ = true, showButtons_ = true;
    bool autoExpand_ = false;
    int indent_ = 19;
};

}  // namespace forms
