#pragma once

#include "data_folder_bench.h"

#include <vector>

// The benchmarks of the stock row dialog and the stock CSV import, on a generated data folder.
namespace bench {

// One stock added and one edited through the stock row dialog's OK routine with a twelve-slot
// sheet open, and a 500-line CSV file imported over the stock items it names; on the smallest
// folder.
void registerStockDialogBenchmarks(const std::vector<DataFolder>& folders);

}  // namespace bench
