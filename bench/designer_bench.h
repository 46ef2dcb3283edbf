#pragma once

#include "data_folder_bench.h"

#include <vector>

// The graphic report designer opening and saving a large template.
namespace bench {

void registerDesignerBenchmarks(const std::vector<DataFolder>& folders);

}  // namespace bench
