#pragma once

#include "data_folder_bench.h"

#include <vector>

// The benchmarks of the Settings Details window on a generated data folder (500 stocks).
namespace bench {

// Opening the window (the read under the lock and the showing) and its OK without a job sheet
// (the check, both files composed and written, path.dat and the choice combos refilled).
void registerSettingsDetailsBenchmarks(const std::vector<DataFolder>& folders);

}  // namespace bench
