#pragma once

#include <string>

// The job window's two item lists and the item positions behind them. A kind (quotes or jobs) has
// positions 1 to 6; the used ones are always 1 to M, M being the entries in the kind's list. A
// position is free exactly while its slot button shows the free caption.
namespace jobs {

// "Show Quote 3...", "Show Job 1...": the slot button's caption while its position is free.
std::string freeCaption(int slotNumber);
bool positionFree(int slotNumber);

// Copies item slot `from` into slot `to` of the same kind: every text, the average coverage, the 17
// flags and the new-sheet mark. The other kind's cells of rows 15 and 14m in `to` stay as they
// were (a quote slot keeps Edit_c15 and Edit_c14m, a job slot its e, f and g cells of those rows);
// `from` is left as it was. Touches the slot store only.
void shiftSlot(int from, int to);

// Removes the selected item of a kind's list after asking, moves the later items down one position
// and frees the last one; without a selection, or for any answer but Yes, it only re-totals.
void deleteItem(bool quote);

}  // namespace jobs
