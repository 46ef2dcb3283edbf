/*
 * Times the work done on whole sets of job files: rebuilding the job lists, exporting job details,
 * copying jobs to another folder and merging two lists. The rebuild and exports read a generated
 * data folder and write to a scratch folder beside it, so the data stays the same for the
 * benchmarks that follow. Floor benchmarks do just the bare file reads or copies, to show how much
 * of a time is disk work. The merge runs on lists made in memory and needs no data folder.
 */
#include "exchange_bench.h"

#include "bench_session.h"
#include "data_folder_bench.h"
#include "jobs/folder_exchange.h"
#include "jobs/job_details_csv.h"
#include "jobs/job_list_merge.h"
#include "jobs/job_list_rebuild.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

// A folder beside the data folder for what a benchmark writes, empty at each call.
std::string freshFolder(const std::string& dataFolder, const char* suffix) {
    // The trailing slash is dropped so that the suffix extends the name: "data/jobs-1000/" with
    // "-csv/" gives "data/jobs-1000-csv/", a sibling and not a subfolder.
    const std::string folder = rtl::ExcludeTrailingPathDelimiter(dataFolder) + suffix;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    return folder;
}

void BM_Rebuild(benchmark::State& state, DataFolder folder) {
    // The rebuilt lists go here and not over the folder's own joblist3.dat, which is also the old
    // list read next. That read is outside the loop and not timed.
    const std::string scratch = freshFolder(folder.path, "-rebuilt/");
    const std::string oldList = rtl::readWholeFile(folder.path + "joblist3.dat");
    for (auto _ : state) {
        const jobs::RebuiltLists lists = jobs::rebuildJobLists(
            {.target = folder.path, .dataFolder = folder.path, .oldList = oldList, .priceIncludesTax = true});
        rtl::writeWholeFile(scratch + "joblist3.dat", lists.jobList);
        rtl::writeWholeFile(scratch + "joblist.dat", lists.wipList);
        if (!lists.unreadable.empty()) state.SkipWithError("a job file could not be read");
    }
    std::filesystem::remove_all(scratch);
}

// The floor of the rebuild and of the CSV export: the first 240 lines of every job file read.
void BM_HeadReadFloor(benchmark::State& state, DataFolder folder) {
    // The names are collected before the loop, so only the reading of the heads is timed.
    const std::vector<std::string> names = jobs::rebuildFileNames(folder.path);
    for (auto _ : state)
        for (const std::string& name : names) benchmark::DoNotOptimize(jobs::readJobFileHeadBytes(folder.path + name));
}

void BM_JobDetailsCsv(benchmark::State& state, DataFolder folder) {
    const std::string scratch = freshFolder(folder.path, "-csv/");
    for (auto _ : state) benchmark::DoNotOptimize(jobs::exportJobDetails(folder.path, scratch + "jobs.csv", false));
    std::filesystem::remove_all(scratch);
}

void BM_ExportJobs(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        session.useDataFolder();
        const std::vector<std::string> names = rtl::ListFiles(folder.path, "*.pjf");
        for (auto _ : state) {
            // Emptying the target is kept out of the time, and each pass copies into an empty
            // folder.
            state.PauseTiming();
            const std::string target = freshFolder(folder.path, "-exported/");
            state.ResumeTiming();
            const jobs::TransferOutcome outcome =
                jobs::transferFiles(jobs::ExchangeMode::ExportJobs, names, folder.path, target);
            // A locked or partial export would look fast, so it is reported as an error instead of
            // a time.
            if (outcome.locked || !outcome.failed.empty()) throw std::runtime_error("a file was not exported");
        }
        // freshFolder serves here to give the path again; the folder it empties and recreates is
        // then removed.
        std::filesystem::remove_all(freshFolder(folder.path, "-exported/"));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// Copies the same *.pjf files one by one with no exchange logic. The gap between this and
// BM_ExportJobs is what transferFiles adds.
void BM_ExportCopyFloor(benchmark::State& state, DataFolder folder) {
    const std::vector<std::string> names = rtl::ListFiles(folder.path, "*.pjf");
    for (auto _ : state) {
        state.PauseTiming();
        const std::string target = freshFolder(folder.path, "-exported/");
        state.ResumeTiming();
        for (const std::string& name : names) rtl::CopyFile(folder.path + name, target + name, false);
    }
    std::filesystem::remove_all(freshFolder(folder.path, "-exported/"));
}

// A job list of count records; every other record has a folder; offset shifts the job files so
// that two lists share half of their paths.
std::string syntheticList(int count, int offset, const char* folder) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i + offset);
        // Ten lines a record, the last being the path. Records at odd positions have "||" and the
        // folder name after it.
        list += n + "\r\n5/03/07||5.00pm 5/03/2007\r\nanna\r\nINV" + n + "\r\nAcme Printing\r\nAnn Smith\r\nFlyers " +
                n + "\r\nJob\r\nYes\r\n/home/shop/data/" + n + ".pjf" + (i % 2 ? std::string("||") + folder : "") +
                "\r\n";
    }
    return list;
}

void BM_MergeLists(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    const std::string local = syntheticList(records, 0, "Local");
    // With 100000 records, local holds numbers 0 to 99999 and other 50000 to 149999, so 50000 to
    // 99999 are in both. As 50000 is even, a shared job has a folder in both lists or in neither,
    // and where it has one the names differ.
    const std::string other = syntheticList(records, records / 2, "Other");
    for (auto _ : state) benchmark::DoNotOptimize(jobs::mergeJobLists(local, other, true));
}

}  // namespace

// The merge is registered even when dataRoot is empty; everything else needs folders.
void registerExchangeBenchmarks(const std::string& dataRoot, int limit) {
    benchmark::RegisterBenchmark("MergeJobLists", BM_MergeLists)->Arg(100000)->Unit(benchmark::kMillisecond);
    if (dataRoot.empty()) return;
    for (const DataFolder& folder : dataFoldersUnder(dataRoot)) {
        const std::string suffix = "/jobs:" + std::to_string(folder.jobs);
        // A single iteration, because one pass already goes through every job file of the folder.
        const auto once = [](benchmark::internal::Benchmark* b) {
            b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
        };
        once(benchmark::RegisterBenchmark(("RebuildJobLists" + suffix).c_str(), BM_Rebuild, folder));
        once(benchmark::RegisterBenchmark(("JobDetailsCsv" + suffix).c_str(), BM_JobDetailsCsv, folder));
        once(benchmark::RegisterBenchmark(("JobFileHeadFloor" + suffix).c_str(), BM_HeadReadFloor, folder));
        // Folders above the limit skip the two copying benchmarks, which write a full copy of
        // every job file.
        if (folder.jobs > limit) continue;
        once(benchmark::RegisterBenchmark(("ExportJobs" + suffix).c_str(), BM_ExportJobs, folder));
        once(benchmark::RegisterBenchmark(("ExportJobsCopyFloor" + suffix).c_str(), BM_ExportCopyFloor, folder));
    }
}

}  // namespace bench
