#pragma once

#include <string>
#include <vector>

// The benchmarks that run the program on generated data folders.
namespace bench {

struct DataFolder {
    std::string path;  // ends in "/"
    int jobs = 0;      // the N of its name "jobs-N"
};

// The first job of a generated folder, which has every slot present.
std::string fullSheetPath(const std::string& dataFolder);

// The folders "jobs-N" under root, smallest first.
std::vector<DataFolder> dataFoldersUnder(const std::string& root);

// Start-up, settings, job file and pricing benchmarks on every folder; the settings-in-use scan and
// its read floor on the folders of at most scanLimit jobs.
void registerDataFolderBenchmarks(const std::vector<DataFolder>& folders, int scanLimit);

// A whole session on the folder: start-up, a job opened, priced and saved, and (when the folder
// has at most scanLimit jobs) a settings-in-use scan. Returns the peak resident set in kB.
long sessionPeakKb(const DataFolder& folder, int scanLimit);

}  // namespace bench
