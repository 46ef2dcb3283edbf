/*
 * Sorts a grid by copying its data rows out, ordering the copies by one combined text each, and
 * writing them back over the same rows.
 */
#include "windows/main/grid_sort.h"

#include "forms/grids.h"
#include "rtl/text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace gridsort {

namespace {

constexpr std::size_t kNumberWidth = 10;

std::string aligned(const std::string& key) {
    // "9" gets nine blanks and "10" eight. Longer keys return unchanged, which also keeps the
    // unsigned subtraction from wrapping.
    return key.size() >= kNumberWidth ? key : std::string(kNumberWidth - key.size(), ' ') + key;
}

}  // namespace

void sortRows(forms::TStringGrid& grid, int column, Key key, Order order) {
    const int rows = grid.RowCount();
    const int cols = grid.ColCount();
    if (rows <= 1) return;
    // The padding goes into the grid itself, so the sort text and the saved cells both carry it
    // until the final Trim.
    if (key == Key::Number)
        for (int r = 1; r < rows; ++r) grid.setCells(column, r, aligned(grid.Cells(column, r)));

    struct Row {
        std::string sortText;
        std::vector<std::string> cells;
    };
    std::vector<Row> data(static_cast<std::size_t>(rows - 1));
    for (int r = 1; r < rows; ++r) {
        Row& row = data[static_cast<std::size_t>(r - 1)];
        row.sortText = grid.Cells(column, r) + "@";
        row.cells.reserve(static_cast<std::size_t>(cols));
        for (int c = 0; c < cols; ++c) {
            row.cells.push_back(grid.Cells(c, r));
            row.sortText += row.cells.back();
            row.sortText += "\r\n";
        }
    }
    std::sort(data.begin(), data.end(),
              [](const Row& a, const Row& b) { return rtl::LocaleCompareText(a.sortText, b.sortText) < 0; });
    // Reversing the finished order also turns rows with equal keys round.
    if (order == Order::Descending) std::reverse(data.begin(), data.end());
    for (int r = 1; r < rows; ++r) {
        const Row& row = data[static_cast<std::size_t>(r - 1)];
        for (int c = 0; c < cols; ++c) grid.setCells(c, r, row.cells[static_cast<std::size_t>(c)]);
        grid.setCells(column, r, rtl::Trim(grid.Cells(column, r)));
    }
}

}  // namespace gridsort
