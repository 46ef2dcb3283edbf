#pragma once

#include "jobs/job_file_format.h"

// A job file names the settings its items use (press, film, stock, inks, outwork companies and
// the like), not references to them. Before a read file is accepted, every name that matters
// must still be offered by the current settings.
namespace jobs {

// Runs the checks in the order the file's lines are read: each present item's own checks at their
// lines, each item's closing test after its block, then the sheet's checks. The first failure
// has told the user which value has gone from which settings and has set up a new empty sheet;
// the answer is then false and no later check runs.
bool checkJobFileSettings(const JobFileSheet& sheet);

}  // namespace jobs
