#include "windows/settings/item_dialog.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"

namespace item_dialog {

int editedIndex(const std::string& opener, const forms::TListBox& list, const forms::TStringGrid& grid,
                int firstItemRow) {
    const int index = opener == kFromSettings ? list.ItemIndex() : grid.Selection().Top - firstItemRow;
    return index >= 0 && index < list.Items().Count() ? index : -1;
}

void setGridRow(forms::TStringGrid& grid, int row, const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) grid.setCells(static_cast<int>(c), row, cells[c]);
}

void appendGridRow(forms::TStringGrid& grid, const std::vector<std::string>& cells) {
    const int row = grid.RowCount();
    grid.setRowCount(row + 1);
    setGridRow(grid, row, cells);
    grid.setFixedRows(1);
}

void appendItem(const ItemLists& lists, const std::string& name, const std::vector<std::string>& values) {
    for (std::size_t k = 0; k < lists.columns.size() && k < values.size(); ++k)
        lists.columns[k]->Items().Add(values[k]);
    lists.names->Items().Add(name);
    for (forms::TComboBox* combo : lists.defaults) combo->Items().Add(name);
}

void replaceItem(const ItemLists& lists, int index, const std::string& name, const std::vector<std::string>& values) {
    auto put = [index](forms::TStringList& items, const std::string& text) {
        if (index >= 0 && index < items.Count()) items.setStrings(index, text);
    };
    for (std::size_t k = 0; k < lists.columns.size() && k < values.size(); ++k)
        put(lists.columns[k]->Items(), values[k]);
    put(lists.names->Items(), name);
    for (forms::TComboBox* combo : lists.defaults) put(combo->Items(), name);
}

bool isUnchosen(const std::string& text) {
    return text.empty() || text == "Please Select..." || text == "Please select...";
}

std::string invalidInput(const forms::TLabel& label, std::size_t cut) {
    std::string field = label.Caption();
    field.resize(field.size() > cut ? field.size() - cut : 0);
    return "Invalid Input for " + field;
}

bool zeroCostAccepted(const std::string& cost) {
    if (cost != "0.00") return true;
    return forms::MessageDlg("You currently have a cost price of 0.00. Is this correct?",
                             forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes;
}

}  // namespace item_dialog
