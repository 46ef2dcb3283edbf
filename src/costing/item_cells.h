#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace forms {
class TEdit;
}  // namespace forms

// The cells of an item editor that the cost rows read and write: the costing page's cost cells and
// the hidden ink table. Both item editors lay them out alike; each owns one of each, fills it while
// it builds the cells, and the cost rows reach the cells by position, as cheaply as an array index.
namespace costing {

// One edit per cost row and run column, named Edit_<column><row key>.
class CostCells {
public:
    // The cost rows top to bottom (the 23 component rows, then 20, 14m, 14: cost price, mark-up
    // and total cost), and the columns: quote runs 1 to 3 (e, f, g) and the job run (c).
    static constexpr std::array<std::string_view, 26> kRowKeys = {
        "13g", "1",  "2",  "5",  "9",   "3",  "6",   "13b", "7",   "11",  "13e", "8",   "13i",
        "4",   "12", "10", "13", "13c", "15", "13d", "13j", "13a", "13h", "20",  "14m", "14"};
    static constexpr std::string_view kColumns = "efgc";

    // Positions in kRowKeys (exact spelling) and kColumns; -1 when there is none.
    static constexpr int rowIndex(std::string_view key) {
        for (std::size_t i = 0; i < kRowKeys.size(); ++i)
            if (kRowKeys[i] == key) return static_cast<int>(i);
        return -1;
    }
    static constexpr int columnIndex(char letter) {
        const std::size_t i = kColumns.find(letter);
        return i == std::string_view::npos ? -1 : static_cast<int>(i);
    }
    // The computed rows (23): every row whose cells the costing mode locks (automatic) or opens to
    // typing (manual). Additional costs (13a) and the mark-up (14m) stay typed in both modes, and
    // the cost price (20) is never typed.
    static constexpr bool isComputedRow(int row) {
        const std::string_view key = kRowKeys[static_cast<std::size_t>(row)];
        return key != "13a" && key != "20" && key != "14m";
    }
    // kRowKeys as texts.
    static const std::vector<std::string>& rowKeys();
    // "Edit_" + letter + key.
    static std::string cellName(char letter, std::string_view key);

    // The cell by its positions in kColumns and kRowKeys, both in range.
    forms::TEdit* at(int column, int row) const {
        return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    // The cell of a column letter and a row key, or nullptr.
    forms::TEdit* cell(char letter, std::string_view key) const {
        const int column = columnIndex(letter);
        const int row = rowIndex(key);
        return column < 0 || row < 0 ? nullptr : at(column, row);
    }
    // Records the cell built for those positions.
    void set(int column, int row, forms::TEdit* cell) {
        cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = cell;
    }

private:
    std::array<std::array<forms::TEdit*, kColumns.size()>, kRowKeys.size()> cells_{};
};

// The item's ink table: one hidden edit per cell, Ink<row>_<column>, rows 1 to 12 (the six inks of
// side 1, then those of side 2) and columns 1 to 15.
class InkCells {
public:
    static constexpr int kRows = 12;
    static constexpr int kColumns = 15;

    // "Ink<row>_<column>".
    static std::string cellName(int row, int column);

    // The cell, or nullptr outside the table.
    forms::TEdit* cell(int row, int column) const {
        if (row < 1 || row > kRows || column < 1 || column > kColumns) return nullptr;
        return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    }
    // Records the cell built for that row and column, both in range.
    void set(int row, int column, forms::TEdit* cell) {
        cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = cell;
    }

private:
    std::array<std::array<forms::TEdit*, kColumns>, kRows> cells_{};
};

}  // namespace costing
