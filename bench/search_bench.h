#pragma once

#include "data_folder_bench.h"

#include <vector>

namespace bench {

// The search of quotes and jobs on every generated folder: with no criterion, beside its floor (the
// same job files opened and their first nine lines read), and with a company criterion that one
// record in a hundred matches.
void registerSearchBenchmarks(const std::vector<DataFolder>& folders);

}  // namespace bench
