#pragma once

#include <string>
#include <vector>

// Storing an item: the Run Details window written back into the slot its caption names, and the
// job window brought in step with the stored slots. The store reads the same field tables as the
// loaders (jobs/item_fields.h), so a load followed by a store gives the slot back unchanged.
namespace jobs {

// Stores the Run Details window's item into the slot its caption names and brings the job window
// in step with it: the slot's button, include box, row label, list entry and menu item, the
// new-plate counts, the job price, New Job/Reprint, the outwork shipping lines and every total.
// The notes are cut to 255 characters and their carriage returns written as "%%%" in the controls
// first, whether or not the caption names a slot. A caption that names no slot stores nothing but
// still re-totals. The sheet is marked modified when the stored slot differs from what it held,
// whatever the editor's own changed flag says: some accepted edits do not set it.
void form2exitroutine();

// The Run Details window has shown the item of the slot its caption names: the next store of that
// slot marks the sheet only where the window then holds other inputs than it showed. Cancel forgets
// it; a store without it compares with the slot as it was.
void noteShownItem();
void forgetShownItem();

// The slot (1 to 12) whose title is exactly `caption`, or 0.
int slotOfCaption(const std::string& caption);

// The positions among ItemSlot::fieldNames() of the text fields that a store of the kind writes:
// the loaders' fields plus the mark-up cells of all four cost columns.
const std::vector<int>& storedFieldIndexes(bool quote);

// The item edit command of the main menu for slot 1 to 12: selects the item's row in the job
// window's list, loads the slot, shows the Run Details window modally over the job window, then
// runs its OK or Cancel routine and, while RetallyEnabled is set, the job sheet totals.
void editItem(int slotNumber);

}  // namespace jobs
