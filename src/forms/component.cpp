/*
 * Keeps components in two separate trees: the owner tree decides lifetime and name look-up, the
 * parent tree decides where a control sits and whether it shows. A control's setters store the new
 * value before they call changed(), so an attached peer that reads the control back finds it up to
 * date. User input enters through the user... methods, passes atBoundary and reaches the handler
 * through fire(), which stays silent while loading. Click() called from code skips atBoundary, so
 * its exceptions reach the caller.
 */
#include "forms/component.h"

#include "forms/application.h"
#include "forms/form.h"
#include "rtl/errors.h"
#include "rtl/text.h"

#include <algorithm>

namespace forms {

TComponent::TComponent(TComponent* owner, std::string name) : owner_(owner), name_(std::move(name)) {}

TComponent::~TComponent() { destroyComponents(); }

void TComponent::destroyComponents() {
    // Later components may refer to earlier ones (a control to its parent): destroy in reverse.
    // A destructor may still look up its siblings: the index never names a destroyed component.
    while (!owned_.empty()) {
        owned_.pop_back();
        // Tested on each round, since a destructor that calls FindComponent can build the index
        // again.
        if (nameIndexBuilt_) {
            nameIndex_.clear();
            exactIndex_.clear();
            nameIndexBuilt_ = false;
        }
    }
}

TComponent* TComponent::Components(int i) const {
    if (i < 0 || i >= ComponentCount()) rtl::throwListIndexError(i);
    return owned_[static_cast<size_t>(i)].get();
}

// The owner's whole index is dropped, not patched, and the next FindComponent rebuilds it in
// creation order.
void TComponent::setName(const std::string& n) {
    name_ = n;
    if (owner_) {
        owner_->nameIndex_.clear();
        owner_->exactIndex_.clear();
        owner_->nameIndexBuilt_ = false;
    }
}

void TComponent::indexComponent(TComponent* c) {
    // Without an index there is nothing to update: the first FindComponent will collect this
    // component from owned_.
    if (!nameIndexBuilt_) return;
    nameIndex_[rtl::UpperCase(c->Name())].push_back(c);
    // emplace leaves an existing entry alone, so the earliest component of a repeated name keeps
    // it.
    exactIndex_.emplace(c->Name(), c);
}

// The first component of the exact name, else the first whose name SameText matches: names equal
// in capitals are exactly those, and each list keeps creation order.
TComponent* TComponent::FindComponent(const std::string& name) const {
    if (!nameIndexBuilt_) {
        for (const auto& c : owned_) {
            nameIndex_[rtl::UpperCase(c->Name())].push_back(c.get());
            exactIndex_.emplace(c->Name(), c.get());
        }
        nameIndexBuilt_ = true;
    }
    // With "edit1" created before "Edit1", a search for "Edit1" gives the second by exact name,
    // while "EDIT1" gives "edit1", the front of the shared list.
    if (const auto exact = exactIndex_.find(name); exact != exactIndex_.end()) return exact->second;
    const auto it = nameIndex_.find(rtl::UpperCase(name));
    return it == nameIndex_.end() ? nullptr : it->second.front();
}

// The question climbs the owner chain until an override answers it; a chain that ends without one
// counts as loaded.
bool TComponent::isLoading() const { return owner_ ? owner_->isLoading() : false; }

TControl::TControl(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {
    // An owner that can hold controls becomes the first parent as well; under any other owner the
    // control has no parent until setParent is called.
    if (auto* w = dynamic_cast<TWinControl*>(owner)) setParent(w);
}

// The parent's list holds plain pointers, so the control must take itself out before it is gone.
TControl::~TControl() {
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

// Null detaches the control. A new parent gets it at the end of its list, and the early return
// keeps it from being listed twice.
void TControl::setParent(TWinControl* p) {
    if (p == parent_) return;
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    parent_ = p;
    if (parent_) parent_->children_.push_back(this);
    changed(Property::Geometry);
}

TForm* TControl::OwnerForm() const {
    // The search starts at the owner, so a form does not find itself.
    for (TComponent* c = Owner(); c; c = c->Owner())
        if (auto* f = dynamic_cast<TForm*>(c)) return f;
    return nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    // Must be read before top_ is overwritten. For a parkable control, Top going from -3000 to 10
    // tells the parent, while -3000 to -2500 changes only the geometry; -2000 itself is not
    // parked.
    const bool wasParked = isParked();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(Property::Geometry);
    if (wasParked != isParked() && parent_) parent_->changed(Property::Children);
}

void TControl::setAlign(TAlign a) {
    align_ = a;
    changed(Property::Geometry);
}

void TControl::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed(Property::Visible);
}

bool TControl::Showing() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible()) return false;
    return true;
}

void TControl::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    changed(Property::Enabled);
}

void TControl::setFont(const TFont& f) {
    if (f == font_) return;
    font_ = f;
    changed(Property::Font);
}

void TControl::setFontColor(TColor c) {
    // Changing a copy lets setFont compare the whole font and notify once, or not at all when
    // nothing differs.
    TFont f = font_;
    f.Color = c;
    setFont(f);
}

void TControl::setFontStyle(TFontStyles s) {
    TFont f = font_;
    f.Style = s;
    setFont(f);
}

void TControl::setFontSize(int s) {
    TFont f = font_;
    f.Size = s;
    setFont(f);
}

void TControl::setFontName(const std::string& n) {
    TFont f = font_;
    f.Name = n;
    setFont(f);
}

void TControl::setColor(TColor c) {
    if (c == color_) return;
    color_ = c;
    changed(Property::Color);
}

void TControl::setText(const std::string& s) {
    if (s == text_) return;
    text_ = s;
    changed(Property::Text);
}

void TControl::BeginDrag(bool) {
    // Set before the host is told, so that Dragging() is already true inside dragStarted.
    dragging_ = true;
    if (Application) Application->host().dragStarted(*this);
}

void TControl::EndDrag(bool) {
    // Ending a drag twice, or one never begun, does not reach the host.
    if (!dragging_) return;
    dragging_ = false;
    if (Application) Application->host().dragEnded(*this);
}

void TControl::setCursor(TCursor c) {
    if (c == cursor_) return;
    cursor_ = c;
    changed(Property::Other);
}

void TControl::setHint(const std::string& h) {
    hint_ = h;
    changed(Property::Other);
}

void TControl::Click() { fire(OnClick); }

void atBoundary(const std::function<void()>& f) {
    if (Application)
        Application->guard(f);
    else
        f();
}

void TControl::userClick() {
    atBoundary([this] {
        // Goes through the virtual Click(), so a derived control's own click behaviour runs for
        // the user too.
        if (Enabled()) Click();
    });
}

void TControl::userDblClick() {
    atBoundary([this] { fire(OnDblClick); });
}

void TControl::userMouseDown(TMouseButton b, TShiftState s, int x, int y) {
    atBoundary([&] { fire(OnMouseDown, b, s, x, y); });
}

void TControl::userMouseUp(TMouseButton b, TShiftState s, int x, int y) {
    atBoundary([&] { fire(OnMouseUp, b, s, x, y); });
}

void TControl::userMouseMove(TShiftState s, int x, int y) {
    atBoundary([&] { fire(OnMouseMove, s, x, y); });
}

TWinControl::~TWinControl() {
    // Must happen here: each owned control's destructor edits its parent's children_, which no
    // longer exists once the base destructor runs.
    destroyComponents();
    // Those left belong to other owners and outlive this parent; with a null parent_ their
    // destructors do not touch its list.
    for (TControl* c : children_) c->parent_ = nullptr;
}

bool TControl::userDragOver(TObject* source, int x, int y, TDragState state) {
    bool accept = false;
    atBoundary([&] {
        // fire() would skip the handler while loading, so without this test accept would stay true
        // with nobody asked.
        if (!OnDragOver || isLoading()) return;
        accept = true;
        fire(OnDragOver, source, x, y, state, accept);
    });
    return accept;
}

void TControl::userDragDrop(TObject* source, int x, int y) {
    atBoundary([&] { fire(OnDragDrop, source, x, y); });
}

TControl* TWinControl::Controls(int i) const {
    if (i < 0 || i >= ControlCount()) rtl::throwListIndexError(i);
    return children_[static_cast<size_t>(i)];
}

// The form holds the focus as its ActiveControl; a control without an owning form is never
// focused.
bool TWinControl::Focused() const {
    TForm* f = OwnerForm();
    return f && f->ActiveControl() == this;
}

bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

void TWinControl::SetFocus() {
    TForm* f = OwnerForm();
    if (f) f->setActiveControl(this);
}

char TWinControl::userKeyPress(char key) {
    atBoundary([&] {
        TForm* f = OwnerForm();
        // The form sees the key first and may change it. If its handler sets it to 0, the
        // control's handler is not run and 0 is returned.
        if (f && f->KeyPreview()) f->fire(f->OnKeyPress, key);
        if (key) fire(OnKeyPress, key);
    });
    return key;
}

std::uint16_t TWinControl::userKeyDown(std::uint16_t key, TShiftState shift) {
    atBoundary([&] {
        TForm* f = OwnerForm();
        if (f && f->KeyPreview()) f->fire(f->OnKeyDown, key, shift);
        if (key) fire(OnKeyDown, key, shift);
    });
    return key;
}

}  // namespace forms
