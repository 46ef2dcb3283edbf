#pragma once

#include "forms/component.h"
#include "forms/std_controls.h"
#include "rtl/date_time.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

class TImageList;
class TPageControl;
class TPopupMenu;
class TStatusBar;

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

// One page of a page control. Its caption is the tab's text.
//
// Peer updates: its own Text and Visible as any control; the page control's Items when its caption,
// tab visibility or position changes.
class TTabSheet : public TWinControl {
public:
    // A sheet created with a page control as owner joins it at once.
    TTabSheet(TComponent* owner, std::string name = {});
    ~TTabSheet() override;
    std::string ClassName() const override { return "TTabSheet"; }

    TPageControl* PageControl() const { return pageControl_; }
    // Moves the sheet into the page control (as its last page) and makes the control its parent.
    void setPageControl(TPageControl* pc);
    // Position among the page control's pages, -1 outside one.
    int PageIndex() const;
    void setPageIndex(int i);
    // Position among the visible tabs, -1 when its tab is hidden.
    int TabIndex() const;
    bool TabVisible() const { return tabVisible_; }
    void setTabVisible(bool b);
    int ImageIndex() const { return imageIndex_; }
    void setImageIndex(int i);
    void setText(const std::string& s) override;

private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
    int imageIndex_ = -1;
};

// Pages with tabs. The active page set from code fires nothing (also a page with a hidden tab can
// be made active that way); the user's choice of a tab asks OnChanging, then fires OnChange. The
// first page added becomes the active one; only the active page is visible.
//
// Peer updates: Items for the pages and their tabs, ItemIndex for the active page.
class TPageControl : public TWinControl {
public:
    TPageControl(TComponent* owner, std::string name = {});
    ~TPageControl() override;
    std::string ClassName() const override { return "TPageControl"; }

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Raises "List index out of bounds (%d)" for a bad index.
    TTabSheet* Pages(int i) const;
    TTabSheet* ActivePage() const { return active_; }
    void setActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void setActivePageIndex(int i);
    // Index of the active page among the visible tabs, -1 when none.
    int TabIndex() const { return active_ ? active_->TabIndex() : -1; }
    // The next (or previous) page after current, wrapping round; with checkTabVisible only pages
    // whose tab shows. nullptr when there is none.
    TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const;
    TImageList* Images() const { return images_; }
    void setImages(TImageList* l) { images_ = l; changed(Property::Other); }
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool b) { multiLine_ = b; changed(Property::Other); }

    TTabChangingEvent OnChanging;
    TNotifyEvent OnChange;

    // The user clicks the tab of the page at this page index (pages with hidden tabs cannot be
    // clicked).
    void userSelectPage(int pageIndex);

private:
    friend class TTabSheet;
    void insertPage(TTabSheet* page);
    void removePage(TTabSheet* page);
    void movePage(TTabSheet* page, int to);
    void showActive();
    void tabsChanged() { changed(Property::Items); }

    std::vector<TTabSheet*> pages_;
    TTabSheet* active_ = nullptr;
    TImageList* images_ = nullptr;
    bool multiLine_ = false;
};

class TStatusPanel {
public:
    explicit TStatusPanel(TStatusBar& bar) : bar_(bar) {}
    const std::string& Text() const { return text_; }
    void setText(const std::string& s);
    int Width() const { return width_; }
    void setWidth(int w);
    TAlignment Alignment() const { return alignment_; }
    void setAlignment(TAlignment a);
    int Index() const;

private:
    TStatusBar& bar_;
    std::string text_;
    int width_ = 50;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

class TStatusPanels {
public:
    explicit TStatusPanels(TStatusBar& bar) : bar_(bar) {}
    int Count() const { return static_cast<int>(panels_.size()); }
    // Raises "List index out of bounds (%d)" for a bad index.
    TStatusPanel* Items(int i) const;
    TStatusPanel* operator[](int i) const { return Items(i); }
    TStatusPanel* Add();
    TStatusPanel* Insert(int i);
    void Delete(int i);
    void Clear();
    int IndexOf(const TStatusPanel* p) const;

private:
    TStatusBar& bar_;
    std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

// A status line at the bottom of a window: panels, or one simple text when SimplePanel.
//
// Peer updates: Items for the panels, Text for SimpleText, Other for SimplePanel.
class TStatusBar : public TWinControl {
public:
    TStatusBar(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TStatusBar"; }
    TStatusPanels& Panels() { return panels_; }
    const TStatusPanels& Panels() const { return panels_; }
    bool SimplePanel() const { return simplePanel_; }
    void setSimplePanel(bool b);
    const std::string& SimpleText() const { return simpleText_; }
    void setSimpleText(const std::string& s);
    bool SizeGrip() const { return sizeGrip_; }
    void setSizeGrip(bool b) { sizeGrip_ = b; changed(Property::Other); }

private:
    friend class TStatusPanel;
    friend class TStatusPanels;
    void panelsChanged() { changed(Property::Items); }
    TStatusPanels panels_{*this};
    bool simplePanel_ = false, sizeGrip_ = true;
    std::string simpleText_;
};

enum class TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

// A button of a tool bar. A check-style button toggles Down when clicked; Grouped check buttons
// next to each other are exclusive.
//
// Peer updates: Checked for Down, Text for the caption, Other for style and image.
class TToolButton : public TControl {
public:
    TToolButton(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TToolButton"; }
    TToolButtonStyle Style() const { return style_; }
    void setStyle(TToolButtonStyle s);
    int ImageIndex() const { return imageIndex_; }
    void setImageIndex(int i);
    bool Down() const { return down_; }
    // Turning a grouped button down releases the other buttons of its group.
    void setDown(bool b);
    bool Grouped() const { return grouped_; }
    void setGrouped(bool b) { grouped_ = b; }
    bool AllowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool b) { allowAllUp_ = b; }
    TPopupMenu* DropdownMenu() const { return dropdownMenu_; }
    void setDropdownMenu(TPopupMenu* m) { dropdownMenu_ = m; }
    bool isSeparator() const {
        return style_ == TToolButtonStyle::tbsSeparator || style_ == TToolButtonStyle::tbsDivider;
    }
    // Toggles a check button (a grouped one only goes up when AllowAllUp), then OnClick.
    void Click() override;

private:
    // The run of grouped check buttons around this one on the same tool bar.
    std::vector<TToolButton*> group() const;
    TToolButtonStyle style_ = TToolButtonStyle::tbsButton;
    int imageIndex_ = -1;
    bool down_ = false, grouped_ = false, allowAllUp_ = false;
    TPopupMenu* dropdownMenu_ = nullptr;
};

class TToolBar : public TWinControl {
public:
    TToolBar(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TToolBar"; }
    // The tool buttons among the children, in child order.
    int ButtonCount() const { return static_cast<int>(buttons().size()); }
    TToolButton* Buttons(int i) const;
    int ButtonWidth() const { return buttonWidth_; }
    void setButtonWidth(int w) { buttonWidth_ = w; }
    int ButtonHeight() const { return buttonHeight_; }
    void setButtonHeight(int h) { buttonHeight_ = h; }
    bool ShowCaptions() const { return showCaptions_; }
    void setShowCaptions(bool b) { showCaptions_ = b; changed(Property::Other); }
    bool Flat() const { return flat_; }
    void setFlat(bool b) { flat_ = b; changed(Property::Other); }
    TImageList* Images() const { return images_; }
    void setImages(TImageList* l) { images_ = l; changed(Property::Other); }
    // Places the buttons left to right from (indent, 0): buttons ButtonWidth x ButtonHeight,
    // separators 8 pixels wide. Hidden buttons take no room.
    void arrange();
    int Indent() const { return indent_; }
    void setIndent(int i) { indent_ = i; }

private:
    std::vector<TToolButton*> buttons() const;
    int buttonWidth_ = 23, buttonHeight_ = 22, indent_ = 0;
    bool showCaptions_ = false, flat_ = true;
    TImageList* images_ = nullptr;
};

// Peer updates: Value for range, position and step.
class TProgressBar : public TWinControl {
public:
    TProgressBar(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TProgressBar"; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    void setMin(int v);
    void setMax(int v);
    int Position() const { return position_; }
    // Clamped to Min..Max.
    void setPosition(int v);
    int Step() const { return step_; }
    void setStep(int s) { step_ = s; }
    // Advances by Step; passing Max starts again from Min.
    void StepIt();
    void StepBy(int delta);

private:
    int min_ = 0, max_ = 100, position_ = 0, step_ = 10;
};

// An edit for whole numbers with up and down buttons. It is an edit: text or value set from code
// fires OnChange when the text differs. A text that is not a whole number reads as MinValue; a
// value set is clamped to MinValue..MaxValue unless both are equal.
//
// Peer updates: Text as any edit, Value for the range and increment.
class TSpinEdit : public TCustomEdit {
public:
    TSpinEdit(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TSpinEdit"; }
    int Value() const;
    void setValue(int v);
    int MinValue() const { return minValue_; }
    void setMinValue(int v);
    int MaxValue() const { return maxValue_; }
    void setMaxValue(int v);
    int Increment() const { return increment_; }
    void setIncrement(int v);
    bool EditorEnabled() const { return editorEnabled_; }
    void setEditorEnabled(bool b) { editorEnabled_ = b; changed(Property::Other); }

    // The user presses the up or down button (nothing when read-only).
    void userClickUp();
    void userClickDown();

private:
    int clampValue(int v) const;
    int minValue_ = 0, maxValue_ = 0, increment_ = 1;
    bool editorEnabled_ = true;
};

enum class TUDBtnType { btNext, btPrev };
enum class TUDOrientation { udHorizontal, udVertical };
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;

// Up and down arrows that step a position, shown in the associated control's text ("1,000" with
// Thousands). When the associated control's text holds a number, the position follows it.
//
// Peer updates: Value for range and position.
class TUpDown : public TWinControl {
public:
    TUpDown(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TUpDown"; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    void setMin(int v);
    void setMax(int v);
    int Position() const;
    // Clamped to Min..Max; the associated control's text follows (firing its OnChange when it is an
    // edit and the text differs).
    void setPosition(int v);
    int Increment() const { return increment_; }
    void setIncrement(int v) { increment_ = v; }
    bool Wrap() const { return wrap_; }
    void setWrap(bool b) { wrap_ = b; }
    bool Thousands() const { return thousands_; }
    void setThousands(bool b);
    TUDOrientation Orientation() const { return orientation_; }
    void setOrientation(TUDOrientation o) { orientation_ = o; changed(Property::Other); }
    TWinControl* Associate() const { return associate_; }
    // Shows the position in the control's text; the control keeps its geometry.
    void setAssociate(TWinControl* c);

    TTabChangingEvent OnChanging;
    TUDClickEvent OnClick;

    // OnChanging may refuse; otherwise the position steps (wrapping with Wrap, else stopping at the
    // limit) and OnClick runs.
    void userClickUp();
    void userClickDown();

private:
    void userStep(int direction);
    std::string positionText(int v) const;
    void showInAssociate();
    int min_ = 0, max_ = 100, position_ = 0, increment_ = 1;
    bool wrap_ = false, thousands_ = true;
    TUDOrientation orientation_ = TUDOrientation::udVertical;
    TWinControl* associate_ = nullptr;
};

enum class TScrollBarKind { sbHorizontal, sbVertical };
enum class TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
using TScrollEvent = std::function<void(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos)>;

// Position changes fire OnChange, from code as from the user.
//
// Peer updates: Value for range and position, Other for the kind.
class TScrollBar : public TWinControl {
public:
    TScrollBar(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TScrollBar"; }
    TScrollBarKind Kind() const { return kind_; }
    void setKind(TScrollBarKind k);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void setMin(int v) { SetParams(position_, v, max_); }
    void setMax(int v) { SetParams(position_, min_, v); }
    int Position() const { return position_; }
    void setPosition(int v) { SetParams(v, min_, max_); }
    // Raises "Scroll bar property out of range" when max < min.
    void SetParams(int position, int min, int max);
    int SmallChange() const { return smallChange_; }
    void setSmallChange(int v) { smallChange_ = v; }
    int LargeChange() const { return largeChange_; }
    void setLargeChange(int v) { largeChange_ = v; }
    int PageSize() const { return pageSize_; }
    void setPageSize(int v) { pageSize_ = v; changed(Property::Value); }

    TNotifyEvent OnChange;
    TScrollEvent OnScroll;

    // The user scrolls: the position the code stands for (pos for scPosition and scTrack), which
    // OnScroll may change, then OnChange when the position moved.
    void userScroll(TScrollCode code, int pos = 0);

private:
    TScrollBarKind kind_ = TScrollBarKind::sbHorizontal;
    int min_ = 0, max_ = 100, position_ = 0, smallChange_ = 1, largeChange_ = 1, pageSize_ = 0;
};

enum class TTrackBarOrientation { trHorizontal, trVertical };

// Position changes fire OnChange, from code as from the user.
//
// Peer updates: Value for range and position, Other for orientation and ticks.
class TTrackBar : public TWinControl {
public:
    TTrackBar(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TTrackBar"; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    void setMin(int v);
    void setMax(int v);
    int Position() const { return position_; }
    // Clamped to Min..Max.
    void setPosition(int v);
    int Frequency() const { return frequency_; }
    void setFrequency(int f) { frequency_ = f; changed(Property::Other); }
    int LineSize() const { return lineSize_; }
    void setLineSize(int v) { lineSize_ = v; }
    int PageSize() const { return pageSize_; }
    void setPageSize(int v) { pageSize_ = v; }
    TTrackBarOrientation Orientation() const { return orientation_; }
    void setOrientation(TTrackBarOrientation o) { orientation_ = o; changed(Property::Other); }

    TNotifyEvent OnChange;

    void userSetPosition(int v);

private:
    int min_ = 0, max_ = 10, position_ = 0, frequency_ = 1, lineSize_ = 1, pageSize_ = 2;
    TTrackBarOrientation orientation_ = TTrackBarOrientation::trHorizontal;
};

// A month calendar. Date (the day only) set from code fires nothing; the user's pick fires OnClick.
//
// Peer updates: Value.
class TMonthCalendar : public TWinControl {
public:
    TMonthCalendar(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TMonthCalendar"; }
    rtl::TDateTime Date() const { return date_; }
    void setDate(rtl::TDateTime d);
    void userSelectDate(rtl::TDateTime d);

private:
    rtl::TDateTime date_ = 0;
};

enum class TDateTimeKind { dtkDate, dtkTime };
enum class TDTDateFormat { dfShort, dfLong };

// A date or time field. Values set from code fire nothing; the user's change fires OnChange.
//
// Peer updates: Value for the value, Other for kind, format and check box.
class TDateTimePicker : public TWinControl {
public:
    TDateTimePicker(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TDateTimePicker"; }
    rtl::TDateTime DateTime() const { return value_; }
    void setDateTime(rtl::TDateTime v);
    // The day part; setting it keeps the time.
    rtl::TDateTime Date() const;
    void setDate(rtl::TDateTime d);
    // The time of day; setting it keeps the day.
    rtl::TDateTime Time() const;
    void setTime(rtl::TDateTime t);
    TDateTimeKind Kind() const { return kind_; }
    void setKind(TDateTimeKind k) { kind_ = k; changed(Property::Other); }
    TDTDateFormat DateFormat() const { return dateFormat_; }
    void setDateFormat(TDTDateFormat f) { dateFormat_ = f; changed(Property::Other); }
    bool ShowCheckbox() const { return showCheckbox_; }
    void setShowCheckbox(bool b) { showCheckbox_ = b; changed(Property::Other); }
    bool Checked() const { return checked_; }
    void setChecked(bool b) { checked_ = b; changed(Property::Checked); }

    TNotifyEvent OnChange;

    void userSetDateTime(rtl::TDateTime v);

private:
    rtl::TDateTime value_ = 0;
    TDateTimeKind kind_ = TDateTimeKind::dtkDate;
    TDTDateFormat dateFormat_ = TDTDateFormat::dfShort;
    bool showCheckbox_ = false, checked_ = true;
};

}  // namespace forms
