#pragma once

#include <string>

// The cost rows of an item, each priced over the twelve slots by the walk of costing/tally_frame.h.
// TallyMode "l" prices the item open in an item editor from the editor's controls, "g" every
// stored slot.
namespace costing {

void e_tally_1(const std::string& TallyMode);       // film
void e_tally_2(const std::string& TallyMode);       // plates
void e_tally_3(const std::string& TallyMode);       // press set-up
void e_tally_4(const std::string& TallyMode);       // wash-up
void e_tally_5(const std::string& TallyMode);       // paper and media
void e_tally_6(const std::string& TallyMode);       // printing
void e_tally_7(const std::string& TallyMode);       // numbering
void e_tally_8(const std::string& TallyMode);       // die cutting
void e_tally_9(const std::string& TallyMode);       // guillotining
void e_tally_10(const std::string& TallyMode);      // collating
void e_tally_11(const std::string& TallyMode);      // perforating
void e_tally_12(const std::string& TallyMode);      // folding
void e_tally_13(const std::string& TallyMode);      // drilling
void e_tally_13b(const std::string& TallyMode);     // ink
void e_tally_13c(const std::string& TallyMode);     // binding
void e_tally_13d(const std::string& TallyMode);     // custom processes and corner rounding
void e_tally_13e(const std::string& TallyMode);     // creasing
void e_tally_13g(const std::string& TallyMode);     // pre-press
void e_tally_13h(const std::string& TallyMode);     // packaging
void e_tally_13i(const std::string& TallyMode);     // embossing
void e_tally_13j(const std::string& TallyMode);     // outwork
void e_tally_15(const std::string& TallyMode);      // lamination

// The closing step of every row: the column totals of the Run Details window's cost page, then
// its cost cells copied to the guided editor's.
void est_tallytot();

// The item open in an editor re-priced: every row in the cost page's order in mode "l".
void est_tallytot2();
// Every stored slot re-priced: every row in key order in mode "g", then the closing totals and
// the job window's plate counts and printing totals (cost_tally).
void etall();

// Every row priced over the stored slots in NumericOrder without row 15 (lamination), then the
// closing totals: the order of a new job sheet.
void priceAllStoredSlots();

}  // namespace costing
