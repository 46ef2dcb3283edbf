#pragma once

#include "forms/component.h"
#include "forms/strings.h"

#include <string>

namespace forms {

class TLabel : public TControl {
public:
    TLabel(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TLabel"; }
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool b) { autoSize_ = b; }
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool b) { wordWrap_ = b; changed(Property::Other); }
    bool Transparent() const { return transparent_; }
    void setTransparent(bool b) { transparent_ = b; changed(Property::Color); }
    TAlignment Alignment() const { return alignment_; }
    void setAlignment(TAlignment a) { alignment_ = a; changed(Property::Other); }
    TWinControl* FocusControl() const { return focusControl_; }
    void setFocusControl(TWinControl* c) { focusControl_ = c; }

private:
    bool autoSize_ = true, wordWrap_ = false, transparent_ = false;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    TWinControl* focusControl_ = nullptr;
};

// Edits, memos and rich edits: text set from code fires OnChange at once (nested), only when it
// differs.
class TCustomEdit : public TWinControl {
public:
    TCustomEdit(TComponent* owner, std::string name = {});
    void setText(const std::string& s) override;
    // The user types: the whole new text, as after a keystroke.
    void userSetText(const std::string& s);
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool b) { readOnly_ = b; changed(Property::Other); }
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int n) { maxLength_ = n; changed(Property::Other); }
    // bsSingle draws the field's frame, bsNone leaves the text on the bare background.
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(TBorderStyle b) { borderStyle_ = b; changed(Property::Other); }
    bool Modified() const { return modified_; }
    void setModified(bool b) { modified_ = b; }
    int SelStart() const { return selStart_; }
    void setSelStart(int i) { selStart_ = i; }
    int SelLength() const { return selLength_; }
    void setSelLength(int n) { selLength_ = n; }
    void SelectAll();
    void Clear() { setText(""); }

    TNotifyEvent OnChange;

protected:
    // Stores a new text, updates the peer and fires OnChange when it differs.
    void assignText(const std::string& s);

private:
    bool readOnly_ = false, modified_ = false;
    int maxLength_ = 0, selStart_ = 0, selLength_ = 0;
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
};

class TEdit : public TCustomEdit {
public:
    TEdit(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TEdit"; }
    char PasswordChar() const { return passwordChar_; }
    void setPasswordChar(char c) { passwordChar_ = c; changed(Property::Other); }
    TAlignment Alignment() const { return alignment_; }
    void setAlignment(TAlignment a) { alignment_ = a; changed(Property::Other); }

private:
    char passwordChar_ = 0;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

// Lines and text are one value: a change to either from code fires OnChange when the text differs.
class TMemo : public TCustomEdit {
public:
    TMemo(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TMemo"; }
    TStringList& Lines() { return lines_; }
    const TStringList& Lines() const { return lines_; }
    void setText(const std::string& s) override;
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void setScrollBars(TScrollStyle s) { scrollBars_ = s; changed(Property::Other); }
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool b) { wordWrap_ = b; changed(Property::Other); }
    bool WantReturns() const { return wantReturns_; }
    void setWantReturns(bool b) { wantReturns_ = b; }

private:
    void linesChanged();
    TStringList lines_;
    TScrollStyle scrollBars_ = TScrollStyle::ssNone;
    bool wordWrap_ = true, wantReturns_ = true;
    bool syncing_ = false;
};

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// A combo box keeps any text it is given, whatever its style. Text, items and index set from code
// fire nothing; setting the text moves the index to the first item equal to it (-1 when none), and
// setting the index sets the text to that item.
class TComboBox : public TWinControl {
public:
    TComboBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TComboBox"; }
    void setText(const std::string& s) override;
    TStringList& Items() { return items_; }
    const TStringList& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    void setItemIndex(int i);
    TComboBoxStyle Style() const { return style_; }
    void setStyle(TComboBoxStyle s) { style_ = s; changed(Property::Other); }
    int DropDownCount() const { return dropDownCount_; }
    void setDropDownCount(int n) { dropDownCount_ = n; }
    bool Sorted() const { return sorted_; }
    void setSorted(bool b);
    bool DroppedDown() const { return false; }
    void Clear();

    // The user types into the edit part: OnChange.
    void userSetText(const std::string& s);
    // The user picks an item: the text becomes the item, then OnClick, then OnSelect (or OnChange
    // when there is no OnSelect), as the class library does.
    void userSelect(int index);

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

private:
    void itemsChanged();
    TStringList items_;
    int itemIndex_ = -1;
    TComboBoxStyle style_ = TComboBoxStyle::csDropDown;
    int dropDownCount_ = 8;
    bool sorted_ = false;
};

// A list box; selection set from code fires nothing.
class TListBox : public TWinControl {
public:
    TListBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TListBox"; }
    TStringList& Items() { return items_; }
    const TStringList& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    void setItemIndex(int i);
    bool MultiSelect() const { return multiSelect_; }
    void setMultiSelect(bool b) { multiSelect_ = b; changed(Property::Other); }
    bool Selected(int i) const;
    void setSelected(int i, bool s);
    int SelCount() const;
    bool Sorted() const { return sorted_; }
    void setSorted(bool b);
    int TopIndex() const { return topIndex_; }
    void setTopIndex(int i) { topIndex_ = i; changed(Property::Other); }
    int ItemHeight() const { return 13; }
    int ItemAtPos(TPoint p, bool existing) const;
    void Clear();

    // The user clicks an item: it becomes the selection, then OnClick.
    void userSelect(int index);

    TNotifyEvent OnChange;

private:
    void itemsChanged();
    TStringList items_;
    std::vector<bool> selected_;
    int itemIndex_ = -1;
    bool multiSelect_ = false, sorted_ = false;
    int topIndex_ = 0;
};

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// Checked set from code fires OnClick, only when the state changes.
class TCheckBox : public TWinControl {
public:
    TCheckBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TCheckBox"; }
    bool Checked() const { return checked_; }
    void setChecked(bool b);
    TCheckBoxState State() const { return checked_ ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked; }
    TAlignment Alignment() const { return alignment_; }
    void setAlignment(TAlignment a) { alignment_ = a; changed(Property::Other); }
    // The user clicks: the box toggles and OnClick runs.
    void userToggle();

private:
    bool checked_ = false;
    TAlignment alignment_ = TAlignment::taRightJustify;
};

// Radio buttons of one parent are exclusive. Checked set to true from code fires OnClick only when
// it turns on; the siblings turn off without events.
class TRadioButton : public TWinControl {
public:
    TRadioButton(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TRadioButton"; }
    bool Checked() const { return checked_; }
    void setChecked(bool b);
    // The user clicks the button: it turns on (OnClick when it was off).
    void userCheck();

private:
    bool checked_ = false;
};

class TButton : public TWinControl {
public:
    TButton(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TButton"; }
    int ModalResult() const { return modalResult_; }
    void setModalResult(int r) { modalResult_ = r; }
    bool Default() const { return default_; }
    void setDefault(bool b) { default_ = b; }
    bool Cancel() const { return cancel_; }
    void setCancel(bool b) { cancel_ = b; }
    // OnClick, then the button's modal result goes to its form.
    void Click() override;

private:
    int modalResult_ = mrNone;
    bool default_ = false, cancel_ = false;
};

enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

class TBitBtn : public TButton {
public:
    TBitBtn(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TBitBtn"; }
    TBitBtnKind Kind() const { return kind_; }
    void setKind(TBitBtnKind k);

private:
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
};

class TSpeedButton : public TControl {
public:
    TSpeedButton(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TSpeedButton"; }
    bool Down() const { return down_; }
    void setDown(bool b) { down_ = b; changed(Property::Checked); }
    int GroupIndex() const { return groupIndex_; }
    void setGroupIndex(int g) { groupIndex_ = g; }
    bool Flat() const { return flat_; }
    void setFlat(bool b) { flat_ = b; }

private:
    bool down_ = false, flat_ = false;
    int groupIndex_ = 0;
};

class TGroupBox : public TWinControl {
public:
    TGroupBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TGroupBox"; }
};

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TWinControl {
public:
    TPanel(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TPanel"; }
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void setBevelOuter(TBevelCut b) { bevelOuter_ = b; changed(Property::Other); }
    TBevelCut BevelInner() const { return bevelInner_; }
    void setBevelInner(TBevelCut b) { bevelInner_ = b; changed(Property::Other); }
    TAlignment Alignment() const { return alignment_; }
    void setAlignment(TAlignment a) { alignment_ = a; changed(Property::Other); }

private:
    TBevelCut bevelOuter_ = TBevelCut::bvRaised, bevelInner_ = TBevelCut::bvNone;
    TAlignment alignment_ = TAlignment::taCenter;
};

// A group of radio items drawn as one control; ItemIndex set from code fires OnClick when it
// changes, as the class library's radio group does.
class TRadioGroup : public TWinControl {
public:
    TRadioGroup(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TRadioGroup"; }
    TStringList& Items() { return items_; }
    const TStringList& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    void setItemIndex(int i);
    int Columns() const { return columns_; }
    void setColumns(int c) { columns_ = c; changed(Property::Other); }
    void userSelect(int index);

private:
    TStringList items_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

}  // namespace forms
