#pragma once

#include "jobs/item_slot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The merge variables of text paperwork: every name the text merge substitutes, in the order the
// passes substitute them, each with the rule that forms its value. Values are the plain texts a
// reader sees (currency prefix and all); "Black & White", padding, option labels and the RTF
// escaping are the token substitution's business, not a value's.
namespace paperwork {

// What the run-level pass is given: the section number (1 to 6) as text and a copy of the item
// slot the merge driver chose. Line breaks of the notes are restored on this copy; the slot store
// keeps its "%%%".
struct RunMergeInput {
    std::string section;
    jobs::ItemSlot slot;
};

// A value is computed when the pass reaches its name, from the job window and the settings as they
// are then (run level: from the slot too). No value means the name is not substituted this time:
// its tokens stay in the text. A source that must be a number and is not, a zero divisor or a
// result past the 64-bit range raises rtl's error, which stops the pass at that name.
struct JobMergeVariable {
    std::string_view name;
    std::optional<std::string> (*value)();
};
struct RunMergeVariable {
    std::string_view name;
    std::optional<std::string> (*value)(const RunMergeInput&);
};

// The 113 job-level names (job header, customer, tax and delivery, outwork shipping lines, totals).
const std::vector<JobMergeVariable>& jobMergeVariables();
// The 38 totals names, the last group of the job level, substituted again in every item section.
const std::vector<JobMergeVariable>& totalsMergeVariables();
// The 166 run-level names: "(Run_2_Copies)" first, then notes to finishing.
const std::vector<RunMergeVariable>& runMergeVariables();

}  // namespace paperwork
