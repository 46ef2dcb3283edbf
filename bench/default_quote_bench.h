#pragma once

#include "data_folder_bench.h"

#include <vector>

// The Quote a new data folder starts with, merged and previewed for a sheet of twelve items.
namespace bench {

void registerDefaultQuoteBenchmarks(const std::vector<DataFolder>& folders);

}  // namespace bench
