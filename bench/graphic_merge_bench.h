#pragma once

#include "data_folder_bench.h"

#include <vector>

// The graphic merge of one text element of a published page.
namespace bench {

// An element of ten lines with twenty tokens merged as an Individual Jobs copy, and one without
// tokens, on the smallest folder.
void registerGraphicMergeBenchmarks(const std::vector<DataFolder>& folders);

}  // namespace bench
