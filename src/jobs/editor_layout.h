#pragma once

// The item editors laid out for the kind of the open slot: the computed cost cells locked or open
// by costing mode, the outwork fields by company, the quote or the job columns.
namespace jobs {

// Enables or disables the computed cost cells of the quote columns e, f and g of the Run Details
// window (rows 13a, 20 and 14m stay as they are).
void edoff(bool enabled);
// The same for the job column c.
void edoff2(bool enabled);
// Enables each outwork company's five fields unless its name box reads "N.A.".
void outt();
// Shows the quote columns (quote true) or the job column in their place, on both editors.
void boxes(bool quote);

}  // namespace jobs
