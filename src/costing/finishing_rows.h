#pragma once

#include "costing/shared_rules.h"
#include "costing/tally_frame.h"

#include <array>
#include <string>

// The finishing rows: numbering (7), perforating (11), creasing (13e), lamination (15), custom
// processes with round corners (13d) and embossing (13i). Each per-run pricing turns the texts of
// one run column of an item into the row's MoneyText and writes nothing else; a text it needs that
// is not a number throws rtl::EConvertError, which ends the tally at that run.
namespace costing {

// The texts of one run column of an item that every finishing row reads.
struct FinishingRun {
    std::string quantity;   // the column's quantity
    std::string wastage;    // the column's wastage %
    std::string originals;  // ComboBox64
    std::string noOut;      // ComboBox49, the items on one printed sheet
    ItemLeaves leaves;      // ComboBox1, ComboBox58, ComboBox25, Edit28, ComboBox7, ComboBox59
};
FinishingRun finishingRun(const ItemTexts& item, const RunColumn& run);

// Units of a run that the no. out does not divide: quantity x wastage factor x sheets per item x
// originals (a whole number), the factor held in double precision and the units rounded like
// MoneyText before any rate applies (7 units at 3.333 % wastage are 7.23).
long double roundedRunUnits(const FinishingRun& run, LeavesRow leavesRow);

// Set-up cost plus cost per 1000 units, priced only when the choice is exactly "Yes". Numbering
// takes the set-up once per machine and rounds its run units like MoneyText before the rate;
// perforating and creasing convert every input whatever the choice. Originals may be fractions.
// A no. out of 0 on a priced run is reported and gives "0.00".
std::string e_tally_7_c(const FinishingRun& run, const std::string& numbered);
std::string e_tally_11_c(const FinishingRun& run, const std::string& perforate);
std::string e_tally_13e_c(const FinishingRun& run, const std::string& crease);

// Film from the laminator's two rolls for every sheet of the run, the set-up and a charge per
// whole roll used. The roll "N.A." is "0.00" without a look at anything else; a roll missing
// from the lamination list, a roll narrower than both sides of the sheet, a roll length of 0 and
// a no. out of 0 on an unbound single sheet are each reported and give "0.00".
std::string e_tally_15_c(const FinishingRun& run, const std::string& roll, const std::string& sheetSize);

// Round corners (when exactly "Yes") and the five custom processes, each a set-up plus a rate per
// 1000 units; a process name missing from the list adds nothing.
std::string e_tally_13d_c(const FinishingRun& run, const std::array<std::string, 5>& processes,
                          const std::string& roundCorners);

}  // namespace costing
