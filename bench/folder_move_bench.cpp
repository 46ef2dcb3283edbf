/*
 * Times the move of a data folder against a plain copy of the same files, so that the gap between
 * the two is what the move adds. Both work from the folder in place into an emptied sibling
 * folder, which is prepared with the clock stopped and removed at the end. The move needs a
 * started session, while the copy needs just the list of file names.
 */
#include "folder_move_bench.h"

#include "bench_session.h"
#include "rtl/file_system.h"
#include "startup/data_folder_move.h"
#include "startup/run_state.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// A fresh, empty target beside the data folder for each round.
std::string freshTarget(const std::string& dataFolder) {
    // The path is a sibling of the data folder: "/tmp/jobs-100/" gives "/tmp/jobs-100-moved/". The
    // trailing separator matters, since file names are appended directly.
    const std::string target = rtl::ExcludeTrailingPathDelimiter(dataFolder) + "-moved/";
    std::filesystem::remove_all(target);
    std::filesystem::create_directory(target);
    return target;
}

void BM_FolderMove(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        session.start();
        startup::run().PreviousDataFolder = session.dataFolder();
        for (auto _ : state) {
            state.PauseTiming();
            const std::string target = freshTarget(session.dataFolder());
            state.ResumeTiming();
            if (!startup::transferfiles2(target)) throw std::runtime_error("a file failed to move");
        }
        // freshTarget serves here for its path; the empty folder it recreates goes at once.
        std::filesystem::remove_all(freshTarget(session.dataFolder()));
        // A message box does not stop the loop, so the boxes are looked at afterwards and turn the
        // result into an error.
        if (!session.host().boxTexts().empty())
            state.SkipWithError(("a box came up: " + session.host().boxTexts().front()).c_str());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void BM_FolderMoveCopyFloor(benchmark::State& state, DataFolder folder) {
    // Listed once before the loop, so the floor holds copying alone.
    const std::vector<std::string> names = startup::movableDataFiles(folder.path);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string target = freshTarget(folder.path);
        state.ResumeTiming();
        for (const std::string& name : names) rtl::CopyFile(folder.path + name, target + name, false);
    }
    std::filesystem::remove_all(freshTarget(folder.path));
}

}  // namespace

void registerFolderMoveBenchmarks(const std::vector<DataFolder>& folders, int limit) {
    for (const DataFolder& folder : folders) {
        if (folder.jobs > limit) continue;
        const std::string suffix = "/jobs:" + std::to_string(folder.jobs);
        benchmark::RegisterBenchmark(("FolderMove" + suffix).c_str(), BM_FolderMove, folder)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(("FolderMoveCopyFloor" + suffix).c_str(), BM_FolderMoveCopyFloor, folder)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    }
}

}  // namespace bench
