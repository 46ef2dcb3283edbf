#pragma once

// The open job sheet re-priced after a cost rate changed outside the item editors (the labour
// calculator's hourly rate).
namespace costing {

// The settings lists copied into the guided editor's choices (TForm4.updatecombos), then rows 1 to
// 13, 13b, 13c, 13d, 13e, 13g and 13h in mode "g" in that order (embossing, outwork and lamination
// keep their cells), then the slots' column totals (estr_ext), the job window's plate and printing
// totals (cost_tally) and the job sheet totals (est_tally); then the pre-press row of the item
// open in an item editor, in mode "l".
void repriceForNewRate();

// The same without the settings lists: the part that touches no file and no settings window.
void repriceStoredSlotsForNewRate();

}  // namespace costing
