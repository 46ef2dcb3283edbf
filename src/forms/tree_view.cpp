/*
 * Keeps a tree of heap-held nodes under a hidden root and tells the view when something shown has
 * changed. Nodes enter through insertAt and leave through Delete or Clear, which drop the cached
 * tree order before notifying; edits to text, images and expansion only notify. Notifications meet
 * in nodeChanged, where an open BeginUpdate holds them back for one notification at the outermost
 * EndUpdate. The view keeps raw pointers to the selected node and the drop target, so these are
 * cleared before nodes are destroyed. The user methods check that a node belongs to this tree,
 * then use the same setters as code does.
 */
#include "forms/tree_view.h"

#include "forms/application.h"
#include "rtl/errors.h"
#include "rtl/text.h"
#include "rtl/text_file.h"

#include <algorithm>

namespace forms {

namespace {

// The next node whose row is shown: children only count under an expanded node.
TTreeNode* nextShown(const TTreeNode* n) {
    if (n->Expanded() && n->HasChildren()) return n->getFirstChild();
    // Climbs until some ancestor has a next sibling; Parent() gives nullptr above a top-level
    // node, which ends the walk before the hidden root.
    for (const TTreeNode* p = n; p; p = p->Parent())
        if (TTreeNode* s = p->getNextSibling()) return s;
    return nullptr;
}

}  // namespace

TTreeNode::TTreeNode(TTreeNodes& owner, TTreeNode* parent, std::string text)
    : owner_(owner), parent_(parent), text_(std::move(text)) {}

void TTreeNode::setText(const std::string& s) {
    // An equal value returns early here and in the index setters, so it causes no notification.
    if (s == text_) return;
    text_ = s;
    owner_.nodeChanged();
}

int TTreeNode::Level() const {
    int n = 0;
    // Counts ancestors below the hidden root: a top-level node gives 0, its grandchild 2.
    for (const TTreeNode* p = parent_; p && p != &owner_.root_; p = p->parent_) ++n;
    return n;
}

void TTreeNode::setImageIndex(int i) {
    if (i == imageIndex_) return;
    imageIndex_ = i;
    owner_.nodeChanged();
}

void TTreeNode::setSelectedIndex(int i) {
    if (i == selectedIndex_) return;
    selectedIndex_ = i;
    owner_.nodeChanged();
}

void TTreeNode::setStateIndex(int i) {
    if (i == stateIndex_) return;
    stateIndex_ = i;
    owner_.nodeChanged();
}

// The hidden root never leaves the class this way, so callers see a top-level node as having no
// parent.
TTreeNode* TTreeNode::Parent() const { return parent_ == &owner_.root_ ? nullptr : parent_; }

TTreeNode* TTreeNode::Item(int i) const {
    if (i < 0 || i >= Count()) rtl::throwListIndexError(i);
    return children_[static_cast<size_t>(i)].get();
}

TTreeNode* TTreeNode::getFirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
TTreeNode* TTreeNode::GetLastChild() const { return children_.empty() ? nullptr : children_.back().get(); }

int TTreeNode::Index() const {
    // Only the hidden root has no parent.
    if (!parent_) return -1;
    const auto& v = parent_->children_;
    // A linear search among the siblings, so stepping through a long list of siblings costs more
    // with each node.
    auto it = std::find_if(v.begin(), v.end(), [this](const auto& p) { return p.get() == this; });
    return static_cast<int>(it - v.begin());
}

TTreeNode* TTreeNode::getNextSibling() const {
    if (!parent_) return nullptr;
    const size_t i = static_cast<size_t>(Index()) + 1;
    return i < parent_->children_.size() ? parent_->children_[i].get() : nullptr;
}

TTreeNode* TTreeNode::getPrevSibling() const {
    if (!parent_) return nullptr;
    const int i = Index();
    return i > 0 ? parent_->children_[static_cast<size_t>(i - 1)].get() : nullptr;
}

TTreeNode* TTreeNode::GetNext() const {
    if (HasChildren()) return getFirstChild();
    for (const TTreeNode* p = this; p; p = p->Parent())
        if (TTreeNode* s = p->getNextSibling()) return s;
    return nullptr;
}

TTreeNode* TTreeNode::GetPrev() const {
    TTreeNode* n = getPrevSibling();
    // A first child is preceded by its parent; for the first top-level node this is nullptr.
    // Otherwise the loop below descends to the last node of the previous sibling's subtree.
    if (!n) return Parent();
    while (n->HasChildren()) n = n->GetLastChild();
    return n;
}

int TTreeNode::AbsoluteIndex() const {
    const auto& v = owner_.order();
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void TTreeNode::setExpanded(bool e) {
    if (e == expanded_) return;
    TTreeView* view = TreeView();
    // The handler is asked before the flag changes, so a refusal leaves the node as it was and
    // notifies nobody. A node without children changes its flag without any handler.
    if (HasChildren() && view && !view->askExpand(this, e)) return;
    expanded_ = e;
    owner_.nodeChanged();
    if (HasChildren() && view) view->expanded(this, e);
}

void TTreeNode::Expand(bool recurse) {
    setExpanded(true);
    // The children are visited even when a handler refused this node, since each node asks for
    // itself.
    if (recurse)
        for (const auto& c : children_) c->Expand(true);
}

void TTreeNode::Collapse(bool recurse) {
    setExpanded(false);
    if (recurse)
        for (const auto& c : children_) c->Collapse(true);
}

bool TTreeNode::Selected() const { return TreeView() && TreeView()->Selected() == this; }

bool TTreeNode::HasAsParent(const TTreeNode* node) const {
    if (!node) return false;
    for (const TTreeNode* p = Parent(); p; p = p->Parent())
        if (p == node) return true;
    return false;
}

TTreeView* TTreeNode::TreeView() const { return owner_.view_; }

void TTreeNode::Delete() { owner_.Delete(this); }

// Goes through the owner so that a selection or drop target in a child's subtree is forgotten
// first. Taking the last child each time shifts no siblings.
void TTreeNode::DeleteChildren() {
    while (HasChildren()) owner_.Delete(children_.back().get());
}

TTreeNodes::TTreeNodes(TTreeView* view) : view_(view), root_(*this, nullptr, {}) {}

TTreeNodes::~TTreeNodes() = default;

// Rebuilds the flat list only on the first use after a structural change, so a run of Item(i)
// calls walks the tree once. The list is refilled in place: do not hold the reference across an
// insertion or deletion.
const std::vector<TTreeNode*>& TTreeNodes::order() const {
    if (!orderValid_) {
        order_.clear();
        for (TTreeNode* n = GetFirstNode(); n; n = n->GetNext()) order_.push_back(n);
        orderValid_ = true;
    }
    return order_;
}

int TTreeNodes::Count() const { return static_cast<int>(order().size()); }

TTreeNode* TTreeNodes::Item(int i) const {
    if (i < 0 || i >= Count()) rtl::throwListIndexError(i);
    return order()[static_cast<size_t>(i)];
}

TTreeNode* TTreeNodes::GetFirstNode() const { return root_.getFirstChild(); }

void TTreeNodes::nodeChanged() {
    if (updating_) {
        pending_ = true;
        return;
    }
    if (view_) view_->nodesChanged();
}

void TTreeNodes::structureChanged() {
    // Must come before the notification, so that anyone reading Count or Item in response gets a
    // fresh order.
    orderValid_ = false;
    nodeChanged();
}

void TTreeNodes::EndUpdate() {
    // With two BeginUpdate calls open, the first EndUpdate takes the count from 2 to 1 and the
    // second to 0, which notifies once if anything changed. An EndUpdate without a matching begin
    // does nothing.
    if (updating_ > 0 && --updating_ == 0 && pending_) {
        pending_ = false;
        if (view_) view_->nodesChanged();
    }
}

// Creates the node and hands it to the parent's list; pos may be at most the number of children.
// The returned pointer stays valid while siblings come and go, because the list moves owning
// pointers and not the nodes themselves.
TTreeNode* TTreeNodes::insertAt(TTreeNode* parent, size_t pos, const std::string& text) {
    auto node = std::make_unique<TTreeNode>(*this, parent, text);
    TTreeNode* raw = node.get();
    parent->children_.insert(parent->children_.begin() + static_cast<std::ptrdiff_t>(pos), std::move(node));
    structureChanged();
    return raw;
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
    TTreeNode* parent = sibling ? sibling->parent_ : &root_;
    return insertAt(parent, parent->children_.size(), text);
}

TTreeNode* TTreeNodes::AddFirst(TTreeNode* sibling, const std::string& text) {
    return insertAt(sibling ? sibling->parent_ : &root_, 0, text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
    TTreeNode* p = parent ? parent : &root_;
    return insertAt(p, p->children_.size(), text);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, const std::string& text) {
    return insertAt(parent ? parent : &root_, 0, text);
}

TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, const std::string& text) {
    if (!sibling) return Add(nullptr, text);
    // Takes the sibling's own position: inserting before B in A, B, C puts the new node at 1 and
    // moves B to 2.
    return insertAt(sibling->parent_, static_cast<size_t>(sibling->Index()), text);
}

void TTreeNodes::Delete(TTreeNode* node) {
    // Null, a node of another tree and the hidden root are ignored.
    if (!node || &node->owner_ != this || node == &root_) return;
    // Must run before the erase: it climbs parent links from the selection, and the erase destroys
    // the node with its whole subtree.
    if (view_) view_->forgetNode(node);
    auto& v = node->parent_->children_;
    auto it = std::find_if(v.begin(), v.end(), [node](const auto& p) { return p.get() == node; });
    if (it != v.end()) v.erase(it);
    structureChanged();
}

void TTreeNodes::Clear() {
    if (root_.children_.empty()) return;
    // With the whole tree going, both pointers are reset without a search. OnChange is not fired.
    if (view_) {
        view_->selected_ = nullptr;
        view_->dropTarget_ = nullptr;
        view_->changed(Property::ItemIndex);
    }
    root_.children_.clear();
    structureChanged();
}

TTreeView::TTreeView(TComponent* owner, std::string name)
    : TWinControl(owner, std::move(name)), items_(std::make_unique<TTreeNodes>(this)) {
    SetBounds(0, 0, 121, 97);
    setColor(clWindow);
    setTabStop(true);
}

TTreeView::~TTreeView() = default;

void TTreeView::forgetNode(TTreeNode* node) {
    // Matches the node itself or anything below it, so deleting a distant ancestor also drops the
    // selection.
    auto gone = [node](const TTreeNode* n) { return n && (n == node || n->HasAsParent(node)); };
    if (gone(dropTarget_)) dropTarget_ = nullptr;
    if (gone(selected_)) {
        selected_ = nullptr;
        changed(Property::ItemIndex);
    }
}

void TTreeView::setSelected(TTreeNode* node) {
    if (node && &node->Owner() != items_.get()) return;
    if (node == selected_) return;
    selected_ = node;
    // A selected node is always shown: its ancestors open, without asking their handlers.
    bool opened = false;
    for (TTreeNode* p = node ? node->Parent() : nullptr; p; p = p->Parent()) {
        // The flag is written directly, so setExpanded and its handlers are bypassed; opened
        // records whether a row became visible and the nodes need a notification.
        opened = opened || !p->expanded_;
        p->expanded_ = true;
    }
    if (opened) items_->nodeChanged();
    changed(Property::ItemIndex);
    // Fired last, so the handler already sees the new selection and the opened ancestors. Node is
    // nullptr when the selection was cleared.
    fire(OnChange, node);
}

TTreeNode* TTreeView::GetNodeAt(int x, int y) const {
    if (x < 0 || x >= Width() || y < 0) return nullptr;
    // With rows 16 high, y = 40 gives row 2; the countdown then returns the third shown node.
    int row = y / ItemHeight();
    for (TTreeNode* n = items_->GetFirstNode(); n; n = nextShown(n))
        if (row-- == 0) return n;
    return nullptr;
}

void TTreeView::FullExpand() {
    for (TTreeNode* n = items_->GetFirstNode(); n; n = n->getNextSibling()) n->Expand(true);
}

void TTreeView::FullCollapse() {
    for (TTreeNode* n = items_->GetFirstNode(); n; n = n->getNextSibling()) n->Collapse(true);
}

void TTreeView::SaveToFile(const std::string& path) const {
    rtl::atomicRewrite(path, [this](rtl::TextFileWriter& w) {
        // Tree order writes a parent before its children, which loading depends on. Collapsed
        // nodes are written too.
        for (TTreeNode* n = items_->GetFirstNode(); n; n = n->GetNext())
            w.writeLine(std::string(static_cast<size_t>(n->Level()), '\t') + n->Text());
    });
}

void TTreeView::LoadFromFile(const std::string& path) {
    // Opened before the tree is cleared, so a failed open leaves the nodes alone.
    rtl::TextFileReader reader = [&path] {
        try {
            return rtl::TextFileReader(path);
        } catch (const rtl::EInOutError&) {
            throw rtl::EInOutError("Cannot open file " + path);
        }
    }();
    TTreeNodes& nodes = *items_;
    nodes.BeginUpdate();
    // The destructor closes the update on an exception as well, so the nodes read so far are still
    // announced.
    struct EndUpdate {
        TTreeNodes& n;
        ~EndUpdate() { n.EndUpdate(); }
    } endUpdate{nodes};
    nodes.Clear();
    TTreeNode* last = nullptr;
    while (!reader.eof()) {
        const std::string line = reader.readLine();
        const size_t indent = line.find_first_not_of("\t ");
        // Two TABs before "Leaf" give level 2 and the text "Leaf". A line of nothing but blanks
        // counts them all as its level and has empty text.
        const int level = static_cast<int>(indent == std::string::npos ? line.size() : indent);
        const std::string text = line.substr(static_cast<size_t>(level));
        if (!last) {
            last = nodes.AddChild(nullptr, text);
        } else if (last->Level() == level) {
            last = nodes.Add(last, text);
        } else if (last->Level() == level - 1) {
            last = nodes.AddChild(last, text);
        } else if (last->Level() > level) {
            // Climbs to the ancestor at the line's level and adds after its siblings: from level 3
            // to a line of level 1, it passes level 2 and stops at 1. Level 0 is the lowest a line
            // can have, so n never becomes null.
            TTreeNode* n = last->Parent();
            while (n->Level() > level) n = n->Parent();
            last = nodes.Add(n, text);
        } else {
            throw rtl::Exception("Invalid level (" + std::to_string(level) + ") for item \"" + text + "\"");
        }
    }
}

bool TTreeView::askExpand(TTreeNode* node, bool expand) {
    // During loading a change is allowed without asking handlers.
    if (isLoading()) return true;
    bool allow = true;
    if (expand && OnExpanding) OnExpanding(this, node, allow);
    if (!expand && OnCollapsing) OnCollapsing(this, node, allow);
    return allow;
}

void TTreeView::expanded(TTreeNode* node, bool expand) {
    if (isLoading()) return;
    if (expand && OnExpanded) OnExpanded(this, node);
    if (!expand && OnCollapsed) OnCollapsed(this, node);
}

void TTreeView::userSelect(TTreeNode* node) {
    atBoundary([&] {
        if (node && &node->Owner() != items_.get()) return;
        if (node != selected_) {
            bool allow = true;
            fire(OnChanging, node, allow);
            // A refusal also suppresses OnClick, while a click on the node already selected skips
            // the question and still fires it.
            if (!allow) return;
            setSelected(node);
        }
        fire(OnClick);
    });
}

void TTreeView::userExpand(TTreeNode* node, bool expand) {
    atBoundary([&] {
        if (node && &node->Owner() == items_.get()) node->setExpanded(expand);
    });
}

void TTreeView::userEditNode(TTreeNode* node, const std::string& text) {
    atBoundary([&] {
        if (readOnly_ || !node || &node->Owner() != items_.get()) return;
        bool allow = true;
        fire(OnEditing, node, allow);
        if (!allow) return;
        // A copy the handler can alter by reference; whatever it leaves there becomes the node's
        // text.
        std::string s = text;
        fire(OnEdited, node, s);
        node->setText(s);
    });
}

}  // namespace forms
