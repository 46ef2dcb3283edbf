#pragma once

#include <string>

// Deleting an item of one of the thirteen costed settings lists, from the Settings Details window
// (the item selected in the list box) or from the Cost Details window (the top row of the grid's
// selection). Both windows run the same command on the same table: the selection, the protected
// items and the defaults refused before any job file is read, then the where-used scan and the
// question, then the item removed from the name list, every parallel column and the Cost Details
// grid, with the items of both windows' default combos made a copy of the list again. A deletion
// lives in the controls until the Settings Details window's OK saves it; it marks the settings
// changed, so that Cancel offers to read them back.
namespace item_delete {

enum class Kind {
    Stock,
    Envelope,
    Media,
    Ink,
    Press,
    Film,
    PlateSize,
    Packaging,
    Delivery,
    Outwork,
    Binding,
    Lamination,
    CustomProcess,
};

inline constexpr int kKindCount = 13;

// The Delete button of the Settings Details window.
void fromSettings(Kind kind);
// The Delete button of the Cost Details window.
void fromCosts(Kind kind);

// The item index that the Cost Details grid's row shows: row r holds item r - 1, the ink grid's row
// r ink r (the ink list's item 0, "N.A.", has no row). -1 when the row shows no item.
int itemOfGridRow(Kind kind, int row);

}  // namespace item_delete
