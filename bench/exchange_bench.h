#pragma once

#include <string>

namespace bench {

// The rebuild of the job lists, the job-details CSV export and the export of the job files to an
// empty folder on the folders "jobs-N" under dataRoot (the export on those of at most limit jobs),
// each beside its floor (the first 240 lines of every job file read; the same files copied); and
// the merge of two job lists of 100,000 records, which needs no folder.
void registerExchangeBenchmarks(const std::string& dataRoot, int limit);

}  // namespace bench
