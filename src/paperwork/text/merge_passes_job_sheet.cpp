/*
 * Ties each of the three passes to its standing table; the slot, already a copy, is moved on
 * rather than copied again.
 */
#include "paperwork/text/merge_passes.h"

#include <utility>

namespace paperwork {

void replacejob(MergeBuffer& buffer) { replaceJobVariables(buffer, jobMergeVariables()); }

void replaceall(MergeBuffer& buffer, const std::string& section, jobs::ItemSlot slot) {
    replaceRunVariables(buffer, runMergeVariables(), section, std::move(slot));
}

void replace222(MergeBuffer& buffer) { replaceTotalsVariables(buffer, totalsMergeVariables()); }

}  // namespace paperwork
