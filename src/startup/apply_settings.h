#pragma once

#include <string>

// The shop's current settings applied to a new, empty job sheet.
namespace startup {

// Run by the new-sheet routine right after the settings and costs have been read into the
// Settings Details and Cost Details windows. Writes the report menu entries, the invoice label,
// the defaults of all twelve item slots (each marked SlotFreshDefaults), the job window's outwork
// lines, initiator, tax rate, tax notes and delivery cost, clears the Run Details quantity boxes,
// and prices every slot with the cost tallies in TallyMode "g". Setting texts are copied as they
// stand; nothing is validated. Leaves JobSheetModified to the caller.
void applysettings();

// The seven tax notes of the Settings Details, Cost Details, Run Details and job windows by the
// tax mode at the given rate: the job window's (TForm1b.Edit22) for a new sheet, the default
// rate (TForm4.Edit9) at start-up. "Not Applicable" empties them; no
// mode selected leaves them as they are.
void writeTaxNotes(const std::string& rate);

}  // namespace startup
