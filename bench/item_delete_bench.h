#pragma once

#include "data_folder_bench.h"

#include <vector>

// The where-used scan of the slot-dependent settings lists and the delete of a settings item.
namespace bench {

// The stock where-used scan over every job of the folders of at most scanLimit jobs (beside the
// settings-in-use scan and its read floor), and one stock deleted among 500 with an empty job list,
// on the smallest folder.
void registerItemDeleteBenchmarks(const std::vector<DataFolder>& folders, int scanLimit);

}  // namespace bench
