#pragma once

namespace forms {
class TStringGrid;
}  // namespace forms

// The sort behind every column-header click and every filled grid (job list, search results, work
// in progress, address book): each data row becomes a sort text of its prepared key, "@" and every
// cell of the row followed by CR LF; the texts are sorted by the user's collation, case ignored,
// and the rows are put back whole in the new order. Row 0 (the header row) never moves, the grid's
// size never changes, and rows with equal keys are ordered by their cells from column 0 on.
namespace gridsort {

enum class Key {
    Number,  // right-aligned with blanks to ten characters before comparing: 9 before 10
    Text,    // the cell text as it is
};

enum class Order { Ascending, Descending };

// Sorts the data rows of grid by column. Afterwards every data cell of that column has lost its
// leading and trailing blanks and control characters, text keys too. A grid without data rows is
// left as it is.
void sortRows(forms::TStringGrid& grid, int column, Key key, Order order);

// The four grid operations that the main window, the address book and its picker carry, as a base
// of those windows. Any of them sorts whatever grid it is given.
class GridSortOperations {
public:
    void SortStringGrid(forms::TStringGrid& grid, int column) { sortRows(grid, column, Key::Number, Order::Ascending); }
    void SortStringGrid2(forms::TStringGrid& grid, int column) { sortRows(grid, column, Key::Number, Order::Descending); }
    void SortStringGrids(forms::TStringGrid& grid, int column) { sortRows(grid, column, Key::Text, Order::Ascending); }
    void SortStringGrids2(forms::TStringGrid& grid, int column) { sortRows(grid, column, Key::Text, Order::Descending); }

protected:
    ~GridSortOperations() = default;
};

}  // namespace gridsort
