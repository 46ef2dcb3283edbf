#pragma once

#include "data_folder_bench.h"

#include <vector>

// The Work In Progress window's opening on the largest folder's joblist.dat: the read into the
// grid with its totals and keys, and the show's sort by finish date.
namespace bench {

void registerWipWindowBenchmarks(const std::vector<DataFolder>& folders);

}  // namespace bench
