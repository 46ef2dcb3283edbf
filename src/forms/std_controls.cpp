/*
 * Implements the state changes of the standard controls: labels, edits, memos, lists, check boxes,
 * radio buttons, buttons and panels. Property setters serve the program, while the methods whose
 * names start with "user" carry user input and run inside atBoundary. A change is stored first,
 * then reported through changed, and events are fired last, so a handler finds the new state in
 * place. The controls differ in whether a change made by the program fires an event: edits and
 * check boxes do so, the combo box and the list box do not. Controls with items hook the list's
 * OnChange to keep their index in range.
 */
#include "forms/std_controls.h"

#include "forms/application.h"
#include "forms/form.h"
#include "rtl/errors.h"

namespace forms {

TLabel::TLabel(TComponent* owner, std::string name) : TControl(owner, std::move(name)) { SetBounds(0, 0, 65, 13); }

TCustomEdit::TCustomEdit(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    setColor(clWindow);
    setTabStop(true);
}

// An unchanged text stops here, without a report or an event. This also ends the round between a
// memo's text and its lines.
void TCustomEdit::assignText(const std::string& s) {
    if (s == Text()) return;
    storeText(s);
    changed(Property::Text);
    fire(OnChange);
}

void TCustomEdit::setText(const std::string& s) { assignText(s); }

namespace {

// The typed text held to a MaxLength (characters, a line break counting as two). The typed text is
// the old one with a piece put in (or a selection replaced): the head and the tail the two share
// stay, and of the piece only what still fits. Texts that do not grow past the limit pass whole.
std::string withinMaxLength(const std::string& before, const std::string& typed, int maxLength) {
    const std::size_t limit = static_cast<std::size_t>(maxLength);
    // A limit of zero or less means no limit. A text that gets shorter or keeps its length passes
    // even when it is over the limit, so a user can still cut down a text that was too long from
    // the start.
    if (maxLength <= 0 || typed.size() <= limit || typed.size() <= before.size()) return typed;
    // With limit 5, pasting "XYZ" into "abcd" after "ab" gives "abXYZcd": head is 2, tail is 2,
    // there is room for 1, and the result is "abXcd".
    std::size_t head = 0;
    while (head < before.size() && head < typed.size() && before[head] == typed[head]) ++head;
    // The tail may not reach into the head, or repeated letters would count twice: from "aa" to
    // "aaa" the head is 2 and the tail 0.
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < typed.size() - head &&
           before[before.size() - 1 - tail] == typed[typed.size() - 1 - tail])
        ++tail;
    // This is the length of the old text that was replaced; the rest of the old text stays and
    // uses up the limit.
    const std::size_t kept = before.size() - head - tail;
    // The test keeps the unsigned subtraction from wrapping when the text that stays already fills
    // the limit; then nothing of the piece fits.
    const std::size_t room = limit > before.size() - kept ? limit - (before.size() - kept) : 0;
    const std::string piece = typed.substr(head, typed.size() - head - tail);
    return typed.substr(0, head) + piece.substr(0, room) + typed.substr(typed.size() - tail);
}

}  // namespace

void TCustomEdit::userSetText(const std::string& s) {
    atBoundary([&] {
        // With a MaxLength, a text that would grow past it keeps only as much of what was typed or
        // pasted as fits.
        const std::string kept = withinMaxLength(Text(), s, MaxLength());
        if (kept == Text()) {
            // A refused keystroke: the peer shows the control's text again.
            if (kept != s) changed(Property::Text);
            return;
        }
        // Set before the text is stored, so an OnChange handler already sees the edit as modified
        // by the user.
        modified_ = true;
        userChanged();
        setText(kept);
    });
}

void TCustomEdit::SelectAll() {
    selStart_ = 0;
    selLength_ = static_cast<int>(Text().size());
}

TEdit::TEdit(TComponent* owner, std::string name) : TCustomEdit(owner, std::move(name)) { SetBounds(0, 0, 121, 21); }

TMemo::TMemo(TComponent* owner, std::string name) : TCustomEdit(owner, std::move(name)) {
    SetBounds(0, 0, 185, 89);
    lines_.OnChange = [this] { linesChanged(); };
}

// The text and the lines are two copies of the same content. The flag keeps linesChanged out while
// the lines are loaded, as it would otherwise store the rejoined text and fire OnChange by itself.
// The lines are filled first, so a handler finds both copies up to date.
void TMemo::setText(const std::string& s) {
    if (s == Text()) return;
    syncing_ = true;
    lines_.setText(s);
    syncing_ = false;
    assignText(s);
}

void TMemo::linesChanged() {
    if (syncing_) return;
    // A memo's text is its lines joined with CR LF, without a final line end.
    std::string t = lines_.Text();
    // Lines "a" and "b" come as "a", CR LF, "b", CR LF, and the last two characters are cut. An
    // empty list gives an empty text with nothing to cut.
    if (t.size() >= 2) t.resize(t.size() - 2);
    // Reported separately because the lines can change while the text does not: no lines and one
    // empty line both give an empty text.
    changed(Property::Items);
    assignText(t);
}

TComboBox::TComboBox(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 145, 21);
    setColor(clWindow);
    setTabStop(true);
    items_.OnChange = [this] { itemsChanged(); };
}

// The index follows the text, and both are reported even if nothing changed. No event is fired for
// a change made by the program.
void TComboBox::setText(const std::string& s) {
    itemIndex_ = items_.IndexOfExact(s);
    storeText(s);
    changed(Property::ItemIndex);
    changed(Property::Text);
}

void TComboBox::setItemIndex(int i) {
    // An index out of range counts as no selection, which also empties the text.
    if (i < -1 || i >= items_.Count()) i = -1;
    itemIndex_ = i;
    storeText(i >= 0 ? items_[i] : std::string());
    changed(Property::ItemIndex);
    changed(Property::Text);
}

void TComboBox::setSorted(bool b) {
    sorted_ = b;
    if (b) items_.Sort();
}

void TComboBox::Clear() {
    items_.Clear();
    itemIndex_ = -1;
    // Emptied by hand, since itemsChanged only looks after the index and leaves the text alone.
    storeText("");
    changed(Property::Text);
}

void TComboBox::itemsChanged() {
    if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
    changed(Property::Items);
}

void TComboBox::userSetText(const std::string& s) {
    atBoundary([&] {
        if (s == Text()) return;
        itemIndex_ = items_.IndexOfExact(s);
        storeText(s);
        userChanged();
        changed(Property::Text);
        fire(OnChange);
    });
}

// Picking the current item again still fires the events. OnClick comes first, then OnSelect, with
// OnChange standing in only when OnSelect has no handler.
void TComboBox::userSelect(int index) {
    atBoundary([&] {
        if (index < 0 || index >= items_.Count()) return;
        itemIndex_ = index;
        storeText(items_[index]);
        userChanged();
        changed(Property::ItemIndex);
        changed(Property::Text);
        fire(OnClick);
        if (OnSelect)
            fire(OnSelect);
        else
            fire(OnChange);
    });
}

TListBox::TListBox(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 121, 97);
    setColor(clWindow);
    setTabStop(true);
    items_.OnChange = [this] { itemsChanged(); };
}

void TListBox::itemsChanged() {
    // The flags must have one entry per item, as setItemIndex and Selected index them directly.
    // Any change to the items therefore clears a multiple selection, while itemIndex_ stays if it
    // is still in range.
    selected_.assign(static_cast<size_t>(items_.Count()), false);
    if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
    changed(Property::Items);
}

void TListBox::setItemIndex(int i) {
    if (i < -1 || i >= items_.Count()) i = -1;
    itemIndex_ = i;
    // With single selection the old flag is cleared first; with multiple selection the new item is
    // added to those already selected, and -1 leaves the flags as they are.
    if (!multiSelect_) selected_.assign(static_cast<size_t>(items_.Count()), false);
    if (i >= 0) selected_[static_cast<size_t>(i)] = true;
    changed(Property::ItemIndex);
}

bool TListBox::Selected(int i) const {
    if (i < 0 || i >= items_.Count()) rtl::throwListIndexError(i);
    // With single selection itemIndex_ alone decides; the flags count only with multiple
    // selection.
    if (!multiSelect_) return i == itemIndex_;
    return selected_[static_cast<size_t>(i)];
}

void TListBox::setSelected(int i, bool s) {
    if (i < 0 || i >= items_.Count()) rtl::throwListIndexError(i);
    // With single selection, deselecting an item that is not the current one changes nothing. With
    // multiple selection, itemIndex_ moves to an item being selected but stays put when one is
    // deselected.
    if (!multiSelect_) {
        if (s)
            itemIndex_ = i;
        else if (itemIndex_ == i)
            itemIndex_ = -1;
    } else {
        selected_[static_cast<size_t>(i)] = s;
        if (s) itemIndex_ = i;
    }
    changed(Property::ItemIndex);
}

int TListBox::SelCount() const {
    // There is no count with single selection, and -1 says so.
    if (!multiSelect_) return -1;
    int n = 0;
    for (bool b : selected_) n += b ? 1 : 0;
    return n;
}

void TListBox::setSorted(bool b) {
    sorted_ = b;
    if (b) items_.Sort();
}

int TListBox::ItemAtPos(TPoint p, bool existing) const {
    // With topIndex_ 2, a row height of 13 and Y 40, the result is 2 + 3 = 5. Below the last item
    // the answer is -1, or the item count when existing is false, which serves as an insertion
    // place.
    int i = topIndex_ + p.Y / ItemHeight();
    if (i < items_.Count()) return i;
    return existing ? -1 : items_.Count();
}

void TListBox::Clear() {
    items_.Clear();
    itemIndex_ = -1;
}

void TListBox::userSelect(int index) {
    atBoundary([&] {
        if (index < -1 || index >= items_.Count()) return;
        // setItemIndex fires nothing, so OnClick is fired here, for user selections only; -1 is
        // accepted and clears the index.
        setItemIndex(index);
        fire(OnClick);
    });
}

TCheckBox::TCheckBox(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 97, 17);
    setTabStop(true);
}

// OnClick is fired for a change made by the program as well, but not when the state stays the
// same.
void TCheckBox::setChecked(bool b) {
    if (b == checked_) return;
    checked_ = b;
    changed(Property::Checked);
    fire(OnClick);
}

void TCheckBox::userToggle() {
    atBoundary([this] { setChecked(!checked_); });
}

TRadioButton::TRadioButton(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 113, 17);
}

void TRadioButton::setChecked(bool b) {
    if (b == checked_) return;
    checked_ = b;
    changed(Property::Checked);
    // Only the button being checked goes on to clear the others and fire OnClick; unchecking is
    // just reported.
    if (!b) return;
    if (TWinControl* p = Parent()) {
        // The group is made of the radio buttons directly under the same parent. They are cleared
        // through the field, each with its own report, before OnClick is fired, so a handler finds
        // one button checked.
        for (TControl* c : p->children()) {
            auto* r = dynamic_cast<TRadioButton*>(c);
            if (r && r != this && r->checked_) {
                r->checked_ = false;
                r->changed(Property::Checked);
            }
        }
    }
    fire(OnClick);
}

void TRadioButton::userCheck() {
    atBoundary([this] { setChecked(true); });
}

TButton::TButton(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 75, 25);
    setTabStop(true);
}

void TButton::Click() {
    // The form gets its result before the inherited Click runs, so code run from there finds it
    // set and can still change it.
    if (TForm* f = OwnerForm(); f && modalResult_ != mrNone) f->setModalResult(modalResult_);
    TWinControl::Click();
}

TBitBtn::TBitBtn(TComponent* owner, std::string name) : TButton(owner, std::move(name)) {}

void TBitBtn::setKind(TBitBtnKind k) {
    kind_ = k;
    switch (k) {
        case TBitBtnKind::bkOK: setModalResult(mrOk); break;
        case TBitBtnKind::bkCancel: setModalResult(mrCancel); break;
        case TBitBtnKind::bkYes: setModalResult(mrYes); break;
        case TBitBtnKind::bkNo: setModalResult(mrNo); break;
        case TBitBtnKind::bkAbort: setModalResult(mrAbort); break;
        case TBitBtnKind::bkRetry: setModalResult(mrRetry); break;
        case TBitBtnKind::bkIgnore: setModalResult(mrIgnore); break;
        case TBitBtnKind::bkAll: setModalResult(mrAll); break;
        // Other kinds leave the modal result as it was.
        default: break;
    }
    changed(Property::Other);
}

TSpeedButton::TSpeedButton(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {
    SetBounds(0, 0, 23, 22);
}

TGroupBox::TGroupBox(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 185, 105);
}

TPanel::TPanel(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 185, 41);
}

TRadioGroup::TRadioGroup(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 185, 105);
    items_.OnChange = [this] {
        if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
        changed(Property::Items);
    };
}

void TRadioGroup::setItemIndex(int i) {
    if (i < -1 || i >= items_.Count()) i = -1;
    // Tested after the range check, so a bad index while nothing is selected does nothing. OnClick
    // is fired for a change by the program too, but not when the selection is cleared.
    if (i == itemIndex_) return;
    itemIndex_ = i;
    changed(Property::ItemIndex);
    if (i >= 0) fire(OnClick);
}

void TRadioGroup::userSelect(int index) {
    atBoundary([&] { setItemIndex(index); });
}

}  // namespace forms
