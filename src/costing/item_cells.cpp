/*
 * Composes the names of cost and ink cells without checking ranges, so 'e' with "13b" gives
 * Edit_e13b, and keeps one shared list of row keys.
 */
#include "costing/item_cells.h"

namespace costing {

const std::vector<std::string>& CostCells::rowKeys() {
    static const std::vector<std::string> keys(kRowKeys.begin(), kRowKeys.end());
    return keys;
}

std::string CostCells::cellName(char letter, std::string_view key) {
    std::string name = "Edit_";
    name += letter;
    name += key;
    return name;
}

std::string InkCells::cellName(int row, int column) {
    return "Ink" + std::to_string(row) + "_" + std::to_string(column);
}

}  // namespace costing
