#pragma once

#include "data_folder_bench.h"

#include <vector>

namespace bench {

// The sales charts on every generated folder: the monthly chart of the generated year, the yearly
// chart and the all-time top ten, each beside its floor (the first seven lines of every job file
// of the list read once).
void registerStatisticsBenchmarks(const std::vector<DataFolder>& folders);

}  // namespace bench
