#pragma once

#include "data_folder_bench.h"

#include <vector>

// A graphic report published onto the preview's page for a full job sheet.
namespace bench {

void registerPublishBenchmarks(const std::vector<DataFolder>& folders);

}  // namespace bench
