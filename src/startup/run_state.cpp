/*
 * Keeps the shared run state in one function-local static, built on first use; a reset assigns
 * fresh values to the same object, so references from run() stay valid.
 */
#include "startup/run_state.h"

#include <algorithm>

namespace startup {

namespace {

RunState freshState() {
    RunState state;
    state.JobListColumnWidths = defaultColumnWidths();
    return state;
}

}  // namespace

RunState& run() {
    static RunState state = freshState();
    return state;
}

void resetRunState() { run() = freshState(); }

std::array<int, kPathFileColumns> defaultColumnWidths() {
    std::array<int, kPathFileColumns> widths{};
    // Thirteen widths fill indexes 0 to 12; index 13 is set on its own to 90.
    std::copy(kDefaultColumnWidths.begin(), kDefaultColumnWidths.end(), widths.begin());
    widths[kPathFileColumns - 1] = kGridDefaultColumnWidth;
    return widths;
}

}  // namespace startup
