#pragma once

#include "data_folder_bench.h"

#include <vector>

namespace bench {

// The move of the data folder into another folder (the copy with the job lists rewritten), and its
// floor: the same files copied with rtl::CopyFile; on the folders of at most limit jobs.
void registerFolderMoveBenchmarks(const std::vector<DataFolder>& folders, int limit);

}  // namespace bench
