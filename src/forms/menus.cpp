/*
 * Keeps menus as trees of items and reports their changes to the front end. Each item links its
 * children by plain pointer in items_, while created_ additionally owns those made with AddNew. A
 * change climbs the parent links to the root item, whose menu_ leads to the peer, so a detached
 * branch changes silently. User actions come in through userClick and userPopup, which wrap the
 * plain Click and Popup in atBoundary.
 */
#include "forms/menus.h"

#include "forms/application.h"
#include "forms/form.h"
#include "rtl/errors.h"
#include "rtl/text.h"

#include <algorithm>

namespace forms {

TMenuItem::TMenuItem(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

TMenuItem::~TMenuItem() {
    // The children lose their parent link before created_ is cleared; otherwise each destroyed
    // child would reach back into this item's list and send a notice of its own.
    for (TMenuItem* c : items_) c->parent_ = nullptr;
    items_.clear();
    created_.clear();
    if (parent_) {
        auto& v = parent_->items_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        parent_->changed(Property::Items);
    }
}

// "Save && E&xit" becomes "Save & Exit". A lone "&" at the very end is dropped too.
std::string TMenuItem::StripHotkey(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            out += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return out;
}

char TMenuItem::Accelerator() const {
    for (size_t i = 0; i + 1 < caption_.size(); ++i) {
        if (caption_[i] != '&') continue;
        if (caption_[i + 1] != '&') return caption_[i + 1];
        // Steps over both halves of "&&", so "R&&D &x" yields 'x' and not 'D'.
        ++i;
    }
    return 0;
}

// The root is looked up at each call, so linking or unlinking a branch needs no update of the
// items below it.
void TMenuItem::changed(Property p) {
    const TMenuItem* top = this;
    while (top->parent_) top = top->parent_;
    if (top->menu_ && top->menu_->peer()) top->menu_->peer()->update(*this, p);
}

void TMenuItem::setCaption(const std::string& s) {
    if (s == caption_) return;
    caption_ = s;
    changed(Property::Text);
}

void TMenuItem::setVisible(bool b) {
    if (b == visible_) return;
    visible_ = b;
    changed(Property::Visible);
}

void TMenuItem::setEnabled(bool b) {
    if (b == enabled_) return;
    enabled_ = b;
    changed(Property::Enabled);
}

void TMenuItem::setChecked(bool b) {
    if (b == checked_) return;
    checked_ = b;
    changed(Property::Checked);
    // Only checking affects the siblings. The calls below pass false and so end here, which keeps
    // the recursion one level deep; a group may also be left with nothing checked.
    if (!b || !radioItem_ || !parent_) return;
    for (TMenuItem* s : parent_->items_)
        if (s != this && s->radioItem_ && s->groupIndex_ == groupIndex_) s->setChecked(false);
}

void TMenuItem::setRadioItem(bool b) {
    if (b == radioItem_) return;
    radioItem_ = b;
    changed(Property::Other);
}

void TMenuItem::setGroupIndex(int g) {
    if (g == groupIndex_) return;
    groupIndex_ = g;
    changed(Property::Other);
}

void TMenuItem::setDefault(bool b) {
    if (b == default_) return;
    default_ = b;
    changed(Property::Other);
}

void TMenuItem::setShortCut(const std::string& s) {
    if (s == shortCut_) return;
    shortCut_ = s;
    changed(Property::Other);
}

void TMenuItem::setImageIndex(int i) {
    if (i == imageIndex_) return;
    imageIndex_ = i;
    changed(Property::Other);
}

void TMenuItem::setHint(const std::string& h) {
    if (h == hint_) return;
    hint_ = h;
    changed(Property::Other);
}

TMenuItem* TMenuItem::Items(int i) const {
    if (i < 0 || i >= Count()) rtl::throwListIndexError(i);
    return items_[static_cast<size_t>(i)];
}

TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* top = this;
    while (top->parent_) top = top->parent_;
    return top->menu_;
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item) return;
    // A set menu_ marks a menu's root item, which can't become an entry. All checks come before
    // the first change, so a throw leaves both items as they were.
    if (item->parent_ || item->menu_) throw rtl::Exception("Menu inserted twice");
    if (index < 0 || index > Count()) rtl::throwListIndexError(index);
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    changed(Property::Items);
}

TMenuItem* TMenuItem::AddNew(const std::string& caption, std::string name) {
    auto item = std::make_unique<TMenuItem>(this, std::move(name));
    TMenuItem* raw = item.get();
    // Set directly, without a notice: the item hangs nowhere yet, and Add reports it once it is
    // linked.
    raw->caption_ = caption;
    created_.push_back(std::move(item));
    Add(raw);
    return raw;
}

// Sends no notice, so that Clear can unlink many items and report once. A bad index throws in
// Items before anything changes.
void TMenuItem::unlink(int index) {
    TMenuItem* item = Items(index);
    items_.erase(items_.begin() + index);
    item->parent_ = nullptr;
}

// An item made with AddNew stays in created_ after this, so it lives on until Clear or this item's
// destructor.
void TMenuItem::Delete(int index) {
    unlink(index);
    changed(Property::Items);
}

void TMenuItem::Remove(TMenuItem* item) {
    const int i = IndexOf(item);
    if (i >= 0) Delete(i);
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TMenuItem::Clear() {
    // created_ may still hold items that Delete has unlinked, so an empty items_ alone doesn't
    // mean there is nothing to do.
    if (items_.empty() && created_.empty()) return;
    while (!items_.empty()) unlink(Count() - 1);
    created_.clear();
    changed(Property::Items);
}

// Searches the direct sub-items only and returns the first match.
TMenuItem* TMenuItem::Find(const std::string& caption) const {
    const std::string wanted = StripHotkey(caption);
    for (TMenuItem* item : items_)
        if (rtl::AnsiSameText(StripHotkey(item->caption_), wanted)) return item;
    return nullptr;
}

void TMenuItem::Click() {
    if (!enabled_) return;
    // Toggled before the handler runs, so OnClick sees the new state.
    if (autoCheck_) setChecked(!checked_);
    // A handler may rebuild the menu and destroy this item: run a copy, touch nothing after.
    const TNotifyEvent handler = OnClick;
    fire(handler);
}

void TMenuItem::userClick() {
    atBoundary([this] { Click(); });
}

TMenu::TMenu(TComponent* owner, std::string name)
    : TComponent(owner, std::move(name)), root_(std::make_unique<TMenuItem>(this)) {
    // Marks the root, which lets changed and GetParentMenu find this menu from any entry below.
    root_->menu_ = this;
}

// Entries made with AddNew on the root go with it; those created elsewhere are only unlinked.
TMenu::~TMenu() { root_.reset(); }

TMainMenu::TMainMenu(TComponent* owner, std::string name) : TMenu(owner, std::move(name)) {
    // The first main menu wins: a later one on the same form has to be set explicitly.
    if (auto* form = dynamic_cast<TForm*>(owner); form && !form->Menu()) form->setMenu(this);
}

TPopupMenu::TPopupMenu(TComponent* owner, std::string name) : TMenu(owner, std::move(name)) {}

void TPopupMenu::Popup(int x, int y) {
    popupPoint_ = {x, y};
    // Runs after the point is stored, so the handler can read it, and before the peer shows the
    // menu, so it can still change the entries.
    fire(OnPopup);
    if (peer()) peer()->popup(x, y);
}

void TPopupMenu::userPopup(TControl* component, int x, int y) {
    auto run = [&] {
        // Set before Popup so that OnPopup can tell which control was clicked.
        popupComponent_ = component;
        Popup(x, y);
    };
    atBoundary(run);
}

}  // namespace forms
