#pragma once

#include "data_folder_bench.h"

#include <vector>

// A saved page (".rpt") of 4000 elements opened into the preview and saved from it.
namespace bench {

void registerRptBenchmarks(const std::vector<DataFolder>& folders);

}  // namespace bench
