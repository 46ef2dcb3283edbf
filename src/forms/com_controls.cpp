/*
 * Keeps the state of paged, status, tool, progress, numeric, scroll and calendar controls, and
 * reports what moved by calling changed() with a Property. Code calls the setters directly, while
 * user input enters through the user* methods, which run their work inside atBoundary() and fire
 * the events that belong to a user's action. Page controls and sheets hold plain pointers to each
 * other, so both sides must be updated together through insertPage and removePage. Status panels
 * are owned by their bar's list and report edits through the bar. Tool buttons find their
 * neighbours through the bar's child list, whose order therefore decides both grouping and layout.
 */
#include "forms/com_controls.h"

#include "forms/application.h"
#include "rtl/errors.h"
#include "rtl/numbers.h"
#include "rtl/text.h"

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// Bars that span their parent's width, as aligned tool and status bars do.
int parentWidth(const TControl& c, int fallback) { return c.Parent() ? c.Parent()->ClientWidth() : fallback; }

}  // namespace

TTabSheet::TTabSheet(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(4, 24, 281, 165);
    if (auto* pc = dynamic_cast<TPageControl*>(owner)) setPageControl(pc);
}

// Leaves the page list first, so the page control never keeps a pointer to a destroyed sheet and
// can pick another active page.
TTabSheet::~TTabSheet() {
    if (pageControl_) pageControl_->removePage(this);
}

// The old control lets go before the parent changes, and insertPage runs last, once the new parent
// is in place. A null pc leaves the sheet with no page control and no parent.
void TTabSheet::setPageControl(TPageControl* pc) {
    if (pc == pageControl_) return;
    if (pageControl_) pageControl_->removePage(this);
    setParent(pc);
    if (pc) pc->insertPage(this);
}

// Relies on pageControl_ being set exactly while the sheet is in pages_. If the two disagreed, the
// search would return the page count instead of an index.
int TTabSheet::PageIndex() const {
    if (!pageControl_) return -1;
    const auto& v = pageControl_->pages_;
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void TTabSheet::setPageIndex(int i) {
    if (pageControl_) pageControl_->movePage(this, i);
}

// Counts the visible tabs ahead of this one. With pages A, B, C and B's tab hidden, C has page
// index 2 but tab index 1.
int TTabSheet::TabIndex() const {
    if (!pageControl_ || !tabVisible_) return -1;
    int n = 0;
    for (TTabSheet* p : pageControl_->pages_) {
        if (p == this) return n;
        if (p->tabVisible_) ++n;
    }
    return -1;
}

void TTabSheet::setTabVisible(bool b) {
    if (b == tabVisible_) return;
    tabVisible_ = b;
    if (pageControl_) pageControl_->tabsChanged();
}

void TTabSheet::setImageIndex(int i) {
    if (i == imageIndex_) return;
    imageIndex_ = i;
    if (pageControl_) pageControl_->tabsChanged();
}

void TTabSheet::setText(const std::string& s) {
    if (s == Text()) return;
    // The new caption is stored before tabsChanged() so that whoever reacts to Items reads the new
    // text.
    TWinControl::setText(s);
    if (pageControl_) pageControl_->tabsChanged();
}

TPageControl::TPageControl(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 289, 193);
    setTabStop(true);
}

// Clears the back pointers because sheets may outlive the control; their destructors would
// otherwise call removePage on a destroyed object.
TPageControl::~TPageControl() {
    for (TTabSheet* p : pages_) p->pageControl_ = nullptr;
}

TTabSheet* TPageControl::Pages(int i) const {
    if (i < 0 || i >= PageCount()) rtl::throwListIndexError(i);
    return pages_[static_cast<size_t>(i)];
}

void TPageControl::insertPage(TTabSheet* page) {
    page->pageControl_ = this;
    pages_.push_back(page);
    // Leaves 4 pixels at the left, right and bottom and 24 at the top for the tabs. The default
    // 289 x 193 control gives 281 x 165; max keeps a tiny control from producing negative sizes.
    page->SetBounds(4, 24, std::max(Width() - 8, 0), std::max(Height() - 28, 0));
    if (!active_) {
        active_ = page;
        changed(Property::ItemIndex);
    }
    // Runs after the active page is chosen, so a first page is shown and later ones start hidden.
    page->setVisible(page == active_);
    tabsChanged();
}

// Does nothing for a page not in the list. It is also called from the sheet's destructor, so apart
// from clearing pageControl_ it must not use the page.
void TPageControl::removePage(TTabSheet* page) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) return;
    const size_t index = static_cast<size_t>(it - pages_.begin());
    pages_.erase(it);
    page->pageControl_ = nullptr;
    if (active_ == page) {
        // The page that slid into the freed place takes over, or the new last one. From A, B, C,
        // removing active B activates C; removing active C has index 2, cut to 1, and activates B.
        active_ = pages_.empty() ? nullptr : pages_[std::min(index, pages_.size() - 1)];
        showActive();
        changed(Property::ItemIndex);
    }
    tabsChanged();
}

void TPageControl::movePage(TTabSheet* page, int to) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) return;
    pages_.erase(it);
    // The page is already erased, so the target counts places among the others and PageCount()
    // means the end. Moving A to 2 in A, B, C leaves B, C and inserts at 2, giving B, C, A; a
    // target of 9 gives the same.
    to = std::clamp(to, 0, PageCount());
    pages_.insert(pages_.begin() + to, page);
    tabsChanged();
}

void TPageControl::showActive() {
    for (TTabSheet* p : pages_) p->setVisible(p == active_);
}

// A page of another control is ignored. Null is accepted and hides all pages, leaving no active
// one.
void TPageControl::setActivePage(TTabSheet* page) {
    if (page && page->pageControl_ != this) return;
    if (page == active_) return;
    active_ = page;
    showActive();
    changed(Property::ItemIndex);
}

int TPageControl::ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

// An index out of range does not raise as Pages() does; it clears the active page.
void TPageControl::setActivePageIndex(int i) {
    setActivePage(i >= 0 && i < PageCount() ? pages_[static_cast<size_t>(i)] : nullptr);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const {
    const int count = PageCount();
    if (count == 0) return nullptr;
    auto it = std::find(pages_.begin(), pages_.end(), current);
    // An unknown or null current starts at the end opposite to the direction, so the first step
    // lands on page 0 going forward or on the last page going back.
    int start = it == pages_.end() ? (goForward ? count - 1 : 0) : static_cast<int>(it - pages_.begin());
    int i = start;
    do {
        i = goForward ? (i + 1) % count : (i + count - 1) % count;
        TTabSheet* p = pages_[static_cast<size_t>(i)];
        if (!checkTabVisible || p->TabVisible()) return p;
    } while (i != start);
    return nullptr;
}

void TPageControl::userSelectPage(int pageIndex) {
    atBoundary([&] {
        if (pageIndex < 0 || pageIndex >= PageCount()) return;
        TTabSheet* page = pages_[static_cast<size_t>(pageIndex)];
        if (!page->TabVisible() || page == active_) return;
        bool allow = true;
        // Asked before anything moves, so the handler still sees the old page as active and a
        // refusal needs no undoing.
        fire(OnChanging, allow);
        if (!allow) return;
        setActivePage(page);
        // Fired here rather than in setActivePage, which keeps changes made from code silent.
        fire(OnChange);
    });
}

void TStatusPanel::setText(const std::string& s) {
    if (s == text_) return;
    text_ = s;
    bar_.panelsChanged();
}

void TStatusPanel::setWidth(int w) {
    if (w == width_) return;
    width_ = w;
    bar_.panelsChanged();
}

void TStatusPanel::setAlignment(TAlignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    bar_.panelsChanged();
}

int TStatusPanel::Index() const { return bar_.Panels().IndexOf(this); }

TStatusPanel* TStatusPanels::Items(int i) const {
    if (i < 0 || i >= Count()) rtl::throwListIndexError(i);
    return panels_[static_cast<size_t>(i)].get();
}

TStatusPanel* TStatusPanels::Add() { return Insert(Count()); }

// An index equal to Count() is valid and appends, which Add() uses. The list owns the panel; the
// returned pointer stays good as the list grows, until Delete or Clear destroys it.
TStatusPanel* TStatusPanels::Insert(int i) {
    if (i < 0 || i > Count()) rtl::throwListIndexError(i);
    auto it = panels_.insert(panels_.begin() + i, std::make_unique<TStatusPanel>(bar_));
    bar_.panelsChanged();
    return it->get();
}

void TStatusPanels::Delete(int i) {
    if (i < 0 || i >= Count()) rtl::throwListIndexError(i);
    panels_.erase(panels_.begin() + i);
    bar_.panelsChanged();
}

void TStatusPanels::Clear() {
    if (panels_.empty()) return;
    panels_.clear();
    bar_.panelsChanged();
}

int TStatusPanels::IndexOf(const TStatusPanel* p) const {
    auto it = std::find_if(panels_.begin(), panels_.end(), [p](const auto& q) { return q.get() == p; });
    return it == panels_.end() ? -1 : static_cast<int>(it - panels_.begin());
}

TStatusBar::TStatusBar(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    const int height = 19;
    // Starts on the parent's bottom edge: a client height of 300 gives top 281. A parent lower
    // than the bar gives 0 instead of a negative top.
    const int top = Parent() ? Parent()->ClientHeight() - height : 0;
    SetBounds(0, std::max(top, 0), parentWidth(*this, 200), height);
    setAlign(TAlign::alBottom);
}

void TStatusBar::setSimplePanel(bool b) {
    if (b == simplePanel_) return;
    simplePanel_ = b;
    changed(Property::Other);
}

void TStatusBar::setSimpleText(const std::string& s) {
    if (s == simpleText_) return;
    simpleText_ = s;
    changed(Property::Text);
}

TToolButton::TToolButton(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {
    SetBounds(0, 0, 23, 22);
}

void TToolButton::setStyle(TToolButtonStyle s) {
    if (s == style_) return;
    style_ = s;
    // The same width arrange() gives separators.
    if (isSeparator()) setWidth(8);
    changed(Property::Other);
}

void TToolButton::setImageIndex(int i) {
    if (i == imageIndex_) return;
    imageIndex_ = i;
    changed(Property::Other);
}

// Empty unless this is a grouped check button on a tool bar. Otherwise the run includes this
// button and ends at the first neighbour that is not a grouped check button, so a separator splits
// groups.
std::vector<TToolButton*> TToolButton::group() const {
    auto* bar = dynamic_cast<TToolBar*>(Parent());
    if (!bar || !grouped_ || style_ != TToolButtonStyle::tbsCheck) return {};
    std::vector<TToolButton*> all;
    for (int i = 0; i < bar->ButtonCount(); ++i) all.push_back(bar->Buttons(i));
    auto inGroup = [](const TToolButton* b) { return b->grouped_ && b->style_ == TToolButtonStyle::tbsCheck; };
    const auto self = std::find(all.begin(), all.end(), this);
    // The range is half open and grows both ways from this button. For grouped checks A, B, a
    // separator and C, asking B gives A and B.
    auto first = self, last = self + 1;
    while (first != all.begin() && inGroup(*(first - 1))) --first;
    while (last != all.end() && inGroup(*last)) ++last;
    return {first, last};
}

void TToolButton::setDown(bool b) {
    if (b == down_) return;
    // Stored before the others are released, so at each notification this button already reads as
    // down. Setting a button up returns early and may leave the whole group up, whatever
    // AllowAllUp says.
    down_ = b;
    changed(Property::Checked);
    if (!b) return;
    for (TToolButton* other : group()) {
        if (other != this && other->down_) {
            // Written directly, not through setDown, which would look up the group again for each
            // button released.
            other->down_ = false;
            other->changed(Property::Checked);
        }
    }
}

void TToolButton::Click() {
    // A grouped button that is down stays down unless AllowAllUp is set, but the click still goes
    // on. The toggle comes first, so click handlers see the new Down.
    if (style_ == TToolButtonStyle::tbsCheck && !(down_ && grouped_ && !allowAllUp_)) setDown(!down_);
    TControl::Click();
}

TToolBar::TToolBar(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, parentWidth(*this, 200), 29);
    setAlign(TAlign::alTop);
}

// Rebuilt from the children at each call, so there is no cached list to keep in step when children
// come or go.
std::vector<TToolButton*> TToolBar::buttons() const {
    std::vector<TToolButton*> out;
    for (TControl* c : children())
        if (auto* b = dynamic_cast<TToolButton*>(c)) out.push_back(b);
    return out;
}

TToolButton* TToolBar::Buttons(int i) const {
    const auto all = buttons();
    if (i < 0 || i >= static_cast<int>(all.size())) rtl::throwListIndexError(i);
    return all[static_cast<size_t>(i)];
}

// The size and indent setters only store their values; buttons move when this runs. With indent 4
// and width 23, a button, a separator and a button land at 4, 27 and 35.
void TToolBar::arrange() {
    int x = indent_;
    for (TToolButton* b : buttons()) {
        if (!b->Visible()) continue;
        const int w = b->isSeparator() ? 8 : buttonWidth_;
        b->SetBounds(x, 0, w, buttonHeight_);
        x += w;
    }
}

TProgressBar::TProgressBar(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 150, 16);
}

void TProgressBar::setMin(int v) {
    min_ = v;
    position_ = std::max(position_, min_);
    changed(Property::Value);
}

void TProgressBar::setMax(int v) {
    max_ = v;
    position_ = std::min(position_, max_);
    changed(Property::Value);
}

void TProgressBar::setPosition(int v) {
    // std::clamp needs its lower bound not above its upper, so the upper one is raised to Min when
    // the limits are reversed.
    v = std::clamp(v, min_, std::max(min_, max_));
    if (v == position_) return;
    position_ = v;
    changed(Property::Value);
}

void TProgressBar::StepIt() {
    const int next = position_ + step_;
    // Max itself is still reached: with 0..100 and step 10, 90 goes to 100, and the next step,
    // 110, goes to 0.
    setPosition(next > max_ ? min_ : next);
}

void TProgressBar::StepBy(int delta) { setPosition(position_ + delta); }

TSpinEdit::TSpinEdit(TComponent* owner, std::string name) : TCustomEdit(owner, std::move(name)) {
    SetBounds(0, 0, 121, 22);
    storeText("0");
}

// Equal limits, as by default, mean no limit. With MinValue above MaxValue the range shrinks to
// MinValue alone.
int TSpinEdit::clampValue(int v) const {
    if (maxValue_ == minValue_) return v;
    return std::clamp(v, minValue_, std::max(minValue_, maxValue_));
}

// A typed number outside the range reads as the nearer limit (unless both limits are equal), as a
// value set from code is held.
int TSpinEdit::Value() const {
    int v = 0;
    return rtl::TryStrToInt(Text(), v) ? clampValue(v) : minValue_;
}

void TSpinEdit::setValue(int v) { setText(rtl::IntToStr(clampValue(v))); }

// The text is left alone; Value() applies the limits when read. With text "3" and a range of
// 5..10, Value() gives 5 while "3" still shows.
void TSpinEdit::setMinValue(int v) {
    minValue_ = v;
    changed(Property::Value);
}

void TSpinEdit::setMaxValue(int v) {
    maxValue_ = v;
    changed(Property::Value);
}

void TSpinEdit::setIncrement(int v) {
    increment_ = v;
    changed(Property::Value);
}

void TSpinEdit::userClickUp() {
    atBoundary([this] {
        if (ReadOnly()) return;
        setModified(true);
        userChanged();
        // Steps from the value as read, so unreadable text counts as MinValue: "abc" with a range
        // of 1..10 and increment 1 becomes "2".
        setValue(Value() + increment_);
    });
}

void TSpinEdit::userClickDown() {
    atBoundary([this] {
        if (ReadOnly()) return;
        setModified(true);
        userChanged();
        setValue(Value() - increment_);
    });
}

TUpDown::TUpDown(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) { SetBounds(0, 0, 16, 24); }

std::string TUpDown::positionText(int v) const {
    // Widened before negating because the lowest int has no positive counterpart. The sign is kept
    // apart so that it is not counted as a digit, which would turn -123 into "-,123".
    const std::string digits = rtl::IntToStr(v < 0 ? -static_cast<long long>(v) : v);
    std::string out = v < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 has 6 left at i = 1
        // and 3 at i = 4, giving "1,234,567".
        if (thousands_ && i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

int TUpDown::Position() const {
    if (!associate_) return position_;
    int v = 0;
    // Commas are removed because positionText() writes them and the parse needs plain digits. Text
    // that is no number or lies outside Min..Max falls back to the stored position: "250" in
    // 0..100 is ignored.
    const std::string text = rtl::StringReplaceAll(associate_->Text(), ",", "");
    if (rtl::TryStrToInt(text, v) && v >= min_ && v <= max_) return v;
    return position_;
}

void TUpDown::showInAssociate() {
    if (associate_) associate_->setText(positionText(position_));
}

void TUpDown::setPosition(int v) {
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (v != position_) {
        position_ = v;
        changed(Property::Value);
    }
    // Done even when the position is unchanged, since the text may have been edited meanwhile:
    // with 5 stored and "7" typed, setting 5 must put "5" back.
    showInAssociate();
}

void TUpDown::setMin(int v) {
    min_ = v;
    changed(Property::Value);
    // Setting the position to itself clamps it to the new range and refreshes the associated text.
    if (position_ < std::min(min_, max_)) setPosition(position_);
}

void TUpDown::setMax(int v) {
    max_ = v;
    changed(Property::Value);
    if (position_ > std::max(min_, max_)) setPosition(position_);
}

void TUpDown::setThousands(bool b) {
    if (b == thousands_) return;
    thousands_ = b;
    showInAssociate();
}

// The control's earlier text is replaced by the stored position, not read as a new one. The
// pointer is not owned, and null detaches.
void TUpDown::setAssociate(TWinControl* c) {
    associate_ = c;
    showInAssociate();
}

void TUpDown::userStep(int direction) {
    atBoundary([&] {
        bool allow = true;
        fire(OnChanging, allow);
        if (!allow) return;
        // Position() is used so that a number typed by the user is the starting point. At 98 in
        // 0..100 with increment 5, next is 103, which becomes 0 with Wrap and 100 without.
        int next = Position() + direction * increment_;
        if (next > max_) next = wrap_ ? min_ : max_;
        if (next < min_) next = wrap_ ? max_ : min_;
        setPosition(next);
        fire(OnClick, direction > 0 ? TUDBtnType::btNext : TUDBtnType::btPrev);
    });
}

void TUpDown::userClickUp() { userStep(1); }
void TUpDown::userClickDown() { userStep(-1); }

TScrollBar::TScrollBar(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 121, 17);
    setTabStop(true);
}

void TScrollBar::setKind(TScrollBarKind k) {
    if (k == kind_) return;
    kind_ = k;
    // Swaps width and height, so the default 121 x 17 bar becomes 17 x 121 when turned.
    SetBounds(Left(), Top(), Height(), Width());
    changed(Property::Other);
}

// The single path for range and position. It throws before storing anything, so a bad range leaves
// the old state whole.
void TScrollBar::SetParams(int position, int min, int max) {
    if (max < min) throw rtl::Exception("Scroll bar property out of range");
    position = std::clamp(position, min, max);
    const bool moved = position != position_;
    if (!moved && min == min_ && max == max_) return;
    min_ = min;
    max_ = max;
    position_ = position;
    changed(Property::Value);
    // Fired after all three values are stored, so handlers see a consistent state. Narrowing the
    // range can fire it too: at 80, setting Max to 50 moves the position to 50.
    if (moved) fire(OnChange);
}

void TScrollBar::userScroll(TScrollCode code, int pos) {
    atBoundary([&] {
        int p = position_;
        switch (code) {
            case TScrollCode::scLineUp:
                p -= smallChange_;
                break;
            case TScrollCode::scLineDown:
                p += smallChange_;
                break;
            case TScrollCode::scPageUp:
                p -= largeChange_;
                break;
            case TScrollCode::scPageDown:
                p += largeChange_;
                break;
            case TScrollCode::scPosition:
            case TScrollCode::scTrack:
                p = pos;
                break;
            case TScrollCode::scTop:
                p = min_;
                break;
            case TScrollCode::scBottom:
                p = max_;
                break;
            case TScrollCode::scEndScroll:
                break;
        }
        p = std::clamp(p, min_, max_);
        // The handler gets a position already in range and may change it; setPosition clamps the
        // result again. scEndScroll also reaches this point, with the position unmoved.
        fire(OnScroll, code, p);
        setPosition(p);
    });
}

TTrackBar::TTrackBar(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 150, 45);
    setTabStop(true);
}

void TTrackBar::setMin(int v) {
    min_ = v;
    // The new limit is announced before the position is corrected, and that correction fires
    // OnChange.
    changed(Property::Value);
    if (position_ < min_) setPosition(min_);
}

void TTrackBar::setMax(int v) {
    max_ = v;
    changed(Property::Value);
    if (position_ > max_) setPosition(max_);
}

void TTrackBar::setPosition(int v) {
    v = std::clamp(v, min_, std::max(min_, max_));
    if (v == position_) return;
    position_ = v;
    changed(Property::Value);
    fire(OnChange);
}

void TTrackBar::userSetPosition(int v) {
    atBoundary([&] { setPosition(v); });
}

TMonthCalendar::TMonthCalendar(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 191, 154);
    setTabStop(true);
    date_ = std::trunc(rtl::Date());
}

void TMonthCalendar::setDate(rtl::TDateTime d) {
    // Only whole days are kept, so 45000.75 becomes 45000 and another time on the same day counts
    // as no change.
    d = std::trunc(d);
    if (d == date_) return;
    date_ = d;
    changed(Property::Value);
}

void TMonthCalendar::userSelectDate(rtl::TDateTime d) {
    atBoundary([&] {
        setDate(d);
        // Fired even when the picked day is already the current one.
        fire(OnClick);
    });
}

TDateTimePicker::TDateTimePicker(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    SetBounds(0, 0, 186, 21);
    setColor(clWindow);
    setTabStop(true);
    value_ = rtl::Now();
}

void TDateTimePicker::setDateTime(rtl::TDateTime v) {
    if (v == value_) return;
    value_ = v;
    changed(Property::Value);
}

rtl::TDateTime TDateTimePicker::Date() const { return std::trunc(value_); }

// The absolute value is needed before the epoch day: -1.25 means day -1 at 0.25 of a day, not a
// negative time.
rtl::TDateTime TDateTimePicker::Time() const { return std::fabs(value_ - std::trunc(value_)); }

// Before the epoch day the time is counted away from zero.
static rtl::TDateTime compose(rtl::TDateTime day, rtl::TDateTime time) { return day < 0 ? day - time : day + time; }

// Date() and Time() split the value and compose() joins it again. With -1.25 held, setting day -2
// gives -2.25 and setting day 10 gives 10.25.
void TDateTimePicker::setDate(rtl::TDateTime d) { setDateTime(compose(std::trunc(d), Time())); }

void TDateTimePicker::setTime(rtl::TDateTime t) { setDateTime(compose(Date(), std::fabs(t - std::trunc(t)))); }

void TDateTimePicker::userSetDateTime(rtl::TDateTime v) {
    atBoundary([&] {
        // Unlike the calendar's pick, choosing the value already held fires nothing.
        if (v == value_) return;
        value_ = v;
        changed(Property::Value);
        fire(OnChange);
    });
}

}  // namespace forms
