/*
 * Times four rewrites of a large job list in memory: a status change, a move of records, a folder
 * rename and a removal. The list's text is built once and shared, and each benchmark parses it
 * before its loop. The rounds all start from the same const list, and their results are discarded.
 */
#include "jobs/job_list_file.h"
#include "jobs/job_list_rewrite.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kRecords = 100000;

// A job list of kRecords records spread over ten folders, as a shop's list grows over the years.
const std::string& bigList() {
    // A static local, so the text is built on the first call and later calls return the same
    // string.
    static const std::string bytes = [] {
        std::string out;
        out.reserve(std::size_t(kRecords) * 180);
        for (int i = 0; i < kRecords; ++i) {
            const std::string no = std::to_string(10000 + i);
            // Ten lines a record, the last joining file and folder with "||". Record 17 is number
            // 10017, of Company 17, in Folder 7.
            out += no + "\r\n05/03/24||5.00pm Tue 5/3/2024\r\nadmin\r\nINV" + no + "\r\nCompany " +
                   std::to_string(i % 997) + "\r\nMr Contact\r\nFlyers A5 full colour\r\nJob\r\nYes\r\n" +
                   "/home/shop/data/Company - Flyers - " + no + ".pjf||Folder " + std::to_string(i % 10) + "\r\n";
        }
        return out;
    }();
    return bytes;
}

// Must spell the name exactly as bigList does, or the rewrites would find no record.
std::string fileOf(int i) { return "Company - Flyers - " + std::to_string(10000 + i) + ".pjf"; }

// Each rewrite is measured from the list already read: reading it is the job list read's own figure.
void BM_ListRewriteStatus(benchmark::State& state) {
    const jobs::JobListFile list(bigList());
    for (auto _ : state) benchmark::DoNotOptimize(jobs::setRecordStatus(list, fileOf(kRecords / 2), "No"));
}
BENCHMARK(BM_ListRewriteStatus)->Unit(benchmark::kMillisecond);

void BM_ListRewriteMoveSixRows(benchmark::State& state) {
    const jobs::JobListFile list(bigList());
    jobs::FileNames files;
    // Gives records 3, 13, up to 53. Their remainder by ten is 3, so all six lie in Folder 3, the
    // folder they are moved from.
    for (int i = 0; i < 6; ++i) files.insert(fileOf(i * 10 + 3));
    for (auto _ : state) benchmark::DoNotOptimize(jobs::moveRecords(list, "Folder 3", files, "Work"));
}
BENCHMARK(BM_ListRewriteMoveSixRows)->Unit(benchmark::kMillisecond);

void BM_ListRewriteRenameFolder(benchmark::State& state) {
    const jobs::JobListFile list(bigList());
    for (auto _ : state) benchmark::DoNotOptimize(jobs::renameFolderRecords(list, "Folder 7", "Archive"));
}
BENCHMARK(BM_ListRewriteRenameFolder)->Unit(benchmark::kMillisecond);

void BM_ListRewriteDeleteTwoJobs(benchmark::State& state) {
    const jobs::JobListFile list(bigList());
    // One record near the start and one near the end: files 10017 and 109995.
    const jobs::FileNames files{fileOf(17), fileOf(kRecords - 5)};
    for (auto _ : state) benchmark::DoNotOptimize(jobs::removeRecordsOfFiles(list, files));
}
BENCHMARK(BM_ListRewriteDeleteTwoJobs)->Unit(benchmark::kMillisecond);

}  // namespace
