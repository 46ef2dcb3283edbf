#pragma once

#include "forms/form.h"
#include "forms/toolkit.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace forms {
class TButton;
class TComboBox;
class TControl;
class TEdit;
class TLabel;
class TListBox;
class TStringGrid;
class TWinControl;
namespace layout {
class Builder;
}
}  // namespace forms

// What every costed item dialog of the settings shares. Such a dialog is opened by the Settings
// Details window or by the Cost Details window: its caption is its mode, its hidden OpenerLabel
// names the opener ("form4" or "form9") and its hidden DefaultMarker, set by an edit opener, holds
// the list's default when the edited item is it. Whoever opened it, its OK routine writes both
// windows: the list with its parallel columns and both default combos' items in the Settings
// Details window, the grid row in the Cost Details window. Nothing is selected afterwards and names
// are not tested for duplicates.
namespace item_dialog {

inline constexpr const char* kFromSettings = "form4";
inline constexpr const char* kFromCosts = "form9";

// The edited item: for the Settings Details window the selected index of its list, otherwise the
// top row of the Cost Details grid's selection less the row of item 0 (1, or 0 for the ink grid
// whose row k shows ink k). -1 when that is no item of the list, so the edit writes nothing.
int editedIndex(const std::string& opener, const forms::TListBox& list, const forms::TStringGrid& grid,
                int firstItemRow = 1);

// The cells of a grid row from column 0 on.
void setGridRow(forms::TStringGrid& grid, int row, const std::vector<std::string>& cells);
// A new last row: written at row RowCount, then the count raised by one with one fixed row.
void appendGridRow(forms::TStringGrid& grid, const std::vector<std::string>& cells);

// Entry i of a parallel column; a column shorter than its list gives an empty field.
std::string entry(const forms::TListBox* column, int i);

// A settings list with its parallel columns (in the order of the values given below) and the
// combos whose items copy its names: the Settings Details window's default, the Cost Details
// window's default, then any other window's choice of the list.
struct ItemLists {
    forms::TListBox* names = nullptr;
    std::vector<forms::TListBox*> columns;
    std::vector<forms::TComboBox*> defaults;
};
void appendItem(const ItemLists& lists, const std::string& name, const std::vector<std::string>& values);
// Item index rewritten in every list; a combo too short to hold it is left alone.
void replaceItem(const ItemLists& lists, int index, const std::string& name, const std::vector<std::string>& values);

// Empty or the "Please Select..." prompt of a choice.
bool isUnchosen(const std::string& text);
// The label's caption less its last `cut` characters (the mandatory mark and the colon).
std::string fieldName(const forms::TLabel& label, std::size_t cut);
// "Invalid Input for " and the label's caption less its last `cut` characters (the mandatory mark
// and the colon).
std::string invalidInput(const forms::TLabel& label, std::size_t cut);
// An error box with the message.
inline constexpr auto& refuse = forms::errorBox;
// The zero-cost question of a cost typed exactly "0.00"; true when the cost may stand.
inline constexpr const char* kZeroCost = "You currently have a cost price of 0.00. Is this correct?";
bool zeroCostAccepted(const std::string& cost);

// One check of an item dialog's OK. It fails when `passes` is false or, for a question, when `ask`
// answers No; `ask` runs only when every check before it has passed, so a question is asked at
// its place in the order. A failing check gives the focus to its field (none when null) and shows
// its message in an error box (none when empty: a question's No is its own answer).
struct Check {
    forms::TWinControl* field = nullptr;
    bool passes = true;
    std::string message;
    std::function<bool()> ask = {};
};
// The checks in order; the first failing one does its part and stops the rest. True when all pass.
bool passes(const std::vector<Check>& checks);
// The Yes/No question of a value typed exactly "0.00"; No fails the check and focuses `focus`.
Check zeroQuestion(const forms::TEdit& value, const std::string& question, forms::TWinControl* focus = nullptr);

// An item as a dialog stores it: its name, its values in the order of the list's columns, and its
// row in the Cost Details grid.
struct Item {
    std::string name;
    std::vector<std::string> values;
    std::vector<std::string> row;
};

// The base of every costed item dialog. It holds the opening from either window, the OK loop over
// the dialog's checks and the write into both windows; a dialog declares its fields (and builds
// them in its constructor, the hidden labels and buttons through buildMarkers and buildButtons),
// its lists, its checks and its item:
//   openAdd   caption "Add ...", the opener, no marker, clearFields(); modal; OKroutine on OK.
//   openEdit  caption "Edit ..."; only for an item of the list: the opener, fillFields(index), the
//             marker; modal; OKroutine on OK.
//   Button1   (OK) passesChecks(): by default the checks() in order; when all pass the settings
//             are marked changed and the dialog closes with OK. Button2 (Cancel) closes.
//   OKroutine item() (which may write a field back as money), then by the caption: an add appends
//             to the lists and the grid, an edit rewrites the edited item (writeEdited); the
//             settings are marked changed and written() runs (the cost rows priced again).
class ItemDialog : public forms::TForm {
public:
    // OK and Cancel.
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    forms::TLabel* OpenerLabel() const { return opener_; }
    forms::TLabel* DefaultMarker() const { return marker_; }

    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    void OKroutine();

    // Opening from either settings window (kFromSettings or kFromCosts), for a new item or for
    // item index of the Settings Details window's list.
    void openAdd(const std::string& opener);
    void openEdit(int index, const std::string& opener);

protected:
    // The captions of the two modes; a dialog with several kinds of item has a pair for each.
    struct Modes {
        const char* add;
        const char* edit;
    };
    ItemDialog(forms::TComponent* owner, std::string className, std::string name, std::vector<Modes> modes);

    // The hidden OpenerLabel and DefaultMarker, side by side on one line.
    void buildMarkers(const forms::layout::Builder& ui, forms::TLabel*& opener, const char* openerName, int openerLeft,
                      forms::TLabel*& marker, const char* markerName, int markerLeft, int top);
    // OK (the default button) at left, Cancel (the cancel button) beside it.
    void buildButtons(const forms::layout::Builder& ui, const char* okCaption, int left, int top);

    // The pair of captions the openers use now (an index into the modes given).
    virtual std::size_t modeSet() const { return 0; }
    bool isAdding() const;
    bool isEditing() const;

    // The list written, with its parallel columns and default combos, and the Cost Details grid
    // whose row firstItemRow() shows item 0.
    virtual ItemLists lists() const = 0;
    virtual forms::TStringGrid& grid() const = 0;
    virtual int firstItemRow() const { return 1; }

    // Every field for a new item (and the name's fields unlocked).
    virtual void clearFields() = 0;
    // Every field from item index, the fields that make up the name locked.
    virtual void fillFields(int index) = 0;
    // The name the default combo is compared with for the marker: by default the list's.
    virtual std::string editedName(int index) const;

    virtual std::vector<Check> checks() = 0;
    virtual bool passesChecks() { return passes(checks()); }

    virtual Item item() = 0;
    // The grid row of item index once the lists hold it: by default the item's row.
    virtual std::vector<std::string> gridRow(int index, const Item& item) const;
    // An edit: the item rewritten in place, both default combos renamed when the marker is set, the
    // grid row rewritten.
    virtual void writeEdited(int index, const Item& item);
    // After every write.
    virtual void written() {}

private:
    std::vector<Modes> modes_;
    forms::TLabel* opener_ = nullptr;
    forms::TLabel* marker_ = nullptr;
};

}  // namespace item_dialog
