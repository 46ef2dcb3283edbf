#pragma once

#include "data_folder_bench.h"

#include <vector>

// The text merge's substitution passes on a generated data folder.
namespace bench {

// The run-level pass and the totals pass over one large Individual Jobs band, on the smallest folder.
void registerTextMergeBenchmarks(const std::vector<DataFolder>& folders);

}  // namespace bench
