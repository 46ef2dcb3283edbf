#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Merging the job lists (joblist3.dat, ten-line records) of the data folder and of another folder,
// so that each job keeps its folder when the lists are rebuilt from the job files. Records are
// matched on the path of line 10 (its text before the first "|"), through an index of each list,
// and every path comes out once: within one list the last record of a path counts, at the place
// of its first.
namespace jobs {

// The progress of a merge: the step ("Merging Data", "Appending data") and the share done, 0 to 100.
using MergeProgress = std::function<void(const char* step, int percent)>;

// Every record of first, in order, then every record of second whose path first lacks. A matched
// record takes the data folder's line 10 unless it names no folder (holds no "|") while the other
// folder's does. localIsFirst tells which list is the data folder's. Every line ends in CR LF; a
// record cut short at the end of a list is completed with empty lines.
std::string mergeJobLists(std::string_view first, std::string_view second, bool localIsFirst,
                          const MergeProgress& progress = {});

// The path part of a record's line 10: the text before its first "|", all of it without one.
std::string_view mergePathOf(std::string_view line10);

}  // namespace jobs
