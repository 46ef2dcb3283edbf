#pragma once

// The tax rows of the job window's "Costing Details" tab follow the tax settings of the Settings
// Details window.
namespace jobs {

// With a tax mode, the quote group's labels name the short tax name and both groups show their
// three total rows at the design places. With "Not Applicable", the total-before-tax and tax rows
// of both groups are hidden and the total row moves up into the tax row's place. Writes no field
// values and recomputes no totals.
void tblres();

}  // namespace jobs
