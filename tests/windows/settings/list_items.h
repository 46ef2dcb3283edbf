/*
 * Copies the entries of a list box, a combo box or a grid row into a vector of strings, so that
 * tests can compare them whole.
 */
#pragma once

#include "forms/grids.h"
#include "forms/std_controls.h"

#include <string>
#include <vector>

namespace settings_test {

using Items = std::vector<std::string>;

inline Items items(const forms::TListBox* l) { return l->Items().items(); }
inline Items items(const forms::TComboBox* c) { return c->Items().items(); }
// The first columns cells of a grid row.
inline Items gridRow(const forms::TStringGrid* g, int row, int columns) {
    Items cells;
    for (int c = 0; c < columns; ++c) cells.push_back(g->Cells(c, row));
    return cells;
}

}  // namespace settings_test
