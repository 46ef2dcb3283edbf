#pragma once

#include <cstdint>

// The automatic quantities of the item open in the Run Details window: printing sheets out of a
// stock sheet, pieces out of a printing sheet, and the guillotine cuts of both stages.
namespace costing {

// One cutting stage: how many pieces of p1 x p2 come out of a sheet of s1 x s2 (whole
// millimetres), straight or turned (turned only when it gives strictly more), and the guillotine
// cuts that takes with the internal cut factor k (1 "Single", 2 "Double"). The piece sides must
// not be 0. A stage whose cut formula comes out below 0 (nothing fits) counts 0 cuts.
struct StageCount {
    std::int64_t count = 0;
    std::int64_t cuts = 0;
};
StageCount stageCount(int s1, int s2, int p1, int p2, int k);

// Works out the two counts and the two cut counts from the stock (or media roll), the sheet
// through the press, the bleed margins and the final product size, and writes them into
// TForm2.ComboBox20, ComboBox49, ComboBox46 and ComboBox51: silently for a fresh slot of a new
// sheet, otherwise with a warning for a count of 0 and, with prompt 1, a question before each
// count. Sizes or margins that cannot be read, or a press sheet or final size that reads as 0,
// leave the four controls as they are (in the asking way the user is told which size is 0). Ends
// by re-pricing film, plates and guillotining of the open item.
void nout1(int prompt);

// Warns when the final product, named by a bare sheet name, is larger than the sheet through the
// press; writes no control. Ends by re-pricing film and plates of the open item. The prompt flag
// changes nothing.
void nout2(int prompt);

}  // namespace costing
