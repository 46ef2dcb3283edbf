#pragma once

#include "jobs/item_slot.h"
#include "paperwork/text/merge_variables.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The variables of the graphic merge: every name a graphic report's texts may hold, in the order
// in which each pass offers it, with where its value comes from and whether the value is written
// with the user's decimal separator. A name that text paperwork also knows takes the text merge's
// value, so both kinds of paperwork print one value for one job; the graphic merge's own are the
// company details, the tax names, the wide-format stock and the repeated offers.
//
// A value is computed only when the pass offers its name; no value means the name is not offered
// this time and its tokens stay as typed. A source that must be a number and is not, a zero
// divisor or a whole number past the 64-bit range raises rtl's error (see merge_values.h).
namespace paperwork {

struct GraphicJobVariable {
    std::string_view name;
    bool decimal = false;  // written with the decimal separator of the user's number format
    std::optional<std::string> (*value)() = nullptr;
};

// The run-level values read the item being merged and its number within its kind ("1" to "6").
struct GraphicRunVariable {
    std::string_view name;
    bool decimal = false;
    std::optional<std::string> (*value)(const RunMergeInput&) = nullptr;
};

// The job-level pass: company details and tax names, job header, outwork shipping lines, totals
// (127 names).
const std::vector<GraphicJobVariable>& graphicJobVariables();
// The totals, the job-level pass's last group, offered again after an item's own names.
const std::vector<GraphicJobVariable>& graphicTotalsVariables();
// The run-level pass: 165 names, some offered twice (the later offer finds nothing once the first
// has replaced every token, unless a value brought one in).
const std::vector<GraphicRunVariable>& graphicRunVariables();

// The item's press, looked up in the press list with "Colour" read as "Color" (the first press
// when none is equal), prints on wide-format media.
bool isWideFormatItem(const jobs::ItemSlot& item);

}  // namespace paperwork
