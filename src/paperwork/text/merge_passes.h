#pragma once

#include "jobs/item_slot.h"
#include "paperwork/text/merge_variables.h"

#include <string>
#include <vector>

// The substitution passes of the text merge. Each computes the values of its level, name by name
// in the order of its table, and hands each name with its value to the token substitution; the
// driver runs the job-level pass over the Header and Footer, and for each Individual Jobs copy the
// run-level pass (when the copy has a slot) and then the totals pass.
//
// A pass changes nothing but the buffer. A value raises rtl's error when a source that must be a
// number is not one, a divisor is zero or a result passes the 64-bit range, and so does a length
// field that is no whole number; the pass stops at that name, the names before it stay
// substituted, the rest stay as tokens, and the error goes to the caller.
namespace paperwork {

class MergeBuffer;

// The 113 job-level names in all four token forms.
void replacejob(MergeBuffer& buffer);
// The 166 run-level names in all four token forms, from a copy of the slot (the notes' line breaks
// come back in their values; the slot store keeps its "%%%").
void replaceall(MergeBuffer& buffer, const std::string& section, jobs::ItemSlot slot);
// The 38 totals names: the padded token of every name first, then the plain token of every name;
// never the option forms.
void replace222(MergeBuffer& buffer);

// The same passes over given tables.
void replaceJobVariables(MergeBuffer& buffer, const std::vector<JobMergeVariable>& variables);
void replaceRunVariables(MergeBuffer& buffer, const std::vector<RunMergeVariable>& variables,
                         const std::string& section, jobs::ItemSlot slot);
void replaceTotalsVariables(MergeBuffer& buffer, const std::vector<JobMergeVariable>& variables);

}  // namespace paperwork
