#pragma once

#include "data_folder_bench.h"

#include <vector>

// The benchmarks of the address book with 10,000 contacts: the CSV import's reader, the book
// window's show and a list command's write and read back.
namespace bench {

void registerAddressBookBenchmarks(const std::vector<DataFolder>& folders);

}  // namespace bench
