#pragma once

#include <cstdint>
#include <string>

// Synthetic data folders for the benchmarks, written by the program's own writers so that their
// formats cannot drift from what the program reads.
namespace bench {

struct GeneratorOptions {
    std::string folder;     // created; must not exist yet or be empty
    int jobs = 1000;        // records in joblist3.dat
    std::uint64_t seed = 1;
    // Job files written one by one; the records past this many get hard links to the files
    // written, under their own names, so a large folder costs no more disk than this many files.
    int distinctFiles = 10000;
};

struct GeneratorReport {
    int jobFilesWritten = 0;
    int jobFilesLinked = 0;
    int workInProgress = 0;
    int contacts = 0;
    // Sheets whose pricing stopped on a text that did not convert; they are saved as priced.
    int pricingFaults = 0;
};

// A copy of the new installation's data folder, then: settings.dat with 500 stocks, 50 presses and
// 100 inks (through the settings write, with its backup, web export and snapshot), a folder tree,
// the job files, joblist3.dat, joblist.dat, jobnofile.dat and addressbook.dat. The same options
// give the same bytes.
GeneratorReport generateDataFolder(const GeneratorOptions& options);

}  // namespace bench
