#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rtl {

// Replaces several files as one change, each with its bytes: every new content goes to a scratch
// file beside its target (a unique name, created exclusively) and is synced; only when all are
// written are they renamed over their targets, in order. A failure before the renames removes the
// scratch files and leaves every target as it was. A target this user may not write is refused, as
// rewriting it in place would be. The EInOutError names the target it concerns.
void atomicRewriteGroup(const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace rtl
