// Writes a synthetic data folder for the benchmarks:
//   pressvane_generate <folder> <jobs> [seed] [distinct job files]
#include "data_generator.h"

#include <cstdio>
#include <exception>
#include <string>

// Turns the command line into generator options, has the data folder written and prints the
// generator's report as one line. The exit code is 0 on success, 2 for a wrong number of arguments
// and 1 for an exception, such as a job count that std::stoi cannot parse.
int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: %s <folder> <jobs> [seed] [distinct job files]\n", argv[0]);
        return 2;
    }
    try {
        bench::GeneratorOptions options;
        options.folder = argv[1];
        options.jobs = std::stoi(argv[2]);
        // An argument left out keeps the default that GeneratorOptions gives it.
        if (argc > 3) options.seed = std::stoull(argv[3]);
        if (argc > 4) options.distinctFiles = std::stoi(argv[4]);
        const bench::GeneratorReport r = bench::generateDataFolder(options);
        std::printf("%s: %d records, %d job files written, %d linked, %d in progress, %d contacts, "
                    "%d sheets not fully priced\n",
                    options.folder.c_str(), options.jobs, r.jobFilesWritten, r.jobFilesLinked, r.workInProgress,
                    r.contacts, r.pricingFaults);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
