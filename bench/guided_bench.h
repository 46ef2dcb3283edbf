#pragma once

#include "data_folder_bench.h"

#include <vector>

// The benchmarks of the guided item editor's field handlers, on a generated data folder.
namespace bench {

// One quantity keystroke and one wastage exit of the guided editor, on the smallest folder.
void registerGuidedBenchmarks(const std::vector<DataFolder>& folders);

}  // namespace bench
