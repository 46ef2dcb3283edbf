#pragma once

#include "forms/toolkit.h"

#include <string>
#include <vector>

namespace forms {
class TComboBox;
class TControl;
class TLabel;
class TListBox;
class TStringGrid;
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

// A settings list with its parallel columns (in the order of the values given below) and the
// default combos whose items copy its names.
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
// "Invalid Input for " and the label's caption less its last `cut` characters (the mandatory mark
// and the colon).
std::string invalidInput(const forms::TLabel& label, std::size_t cut);
// An error box with the message.
inline constexpr auto& refuse = forms::errorBox;
// The zero-cost question of a cost typed exactly "0.00"; true when the cost may stand.
bool zeroCostAccepted(const std::string& cost);

}  // namespace item_dialog
