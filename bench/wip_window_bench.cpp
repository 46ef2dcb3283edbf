/*
 * Times the job list's read plus the window's show handler as one wall-clock figure, on the last
 * folder registered.
 */
#include "wip_window_bench.h"

#include "bench_session.h"
#include "forms/grids.h"
#include "windows/main/form1.h"
#include "windows/main/form6.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <string>

namespace bench {

namespace {

void BM_WipWindowReadSortTotals(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        session.useDataFolder();
        for (auto _ : state) {
            // Read again in each pass, so the show sorts fresh rows, not ones the previous pass
            // left sorted.
            Form1->joblistread2();
            Form6->FormShow(Form6);
            benchmark::DoNotOptimize(Form6->StringGrid1->RowCount());
        }
        // One row is not counted: a grid of 41 rows reports 40.
        state.counters["rows"] = Form6->StringGrid1->RowCount() - 1;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

void registerWipWindowBenchmarks(const std::vector<DataFolder>& folders) {
    // back() on an empty vector is undefined, so without folders nothing is registered.
    if (folders.empty()) return;
    const std::string name = "WipWindowReadSortTotals/jobs:" + std::to_string(folders.back().jobs);
    benchmark::RegisterBenchmark(name.c_str(), BM_WipWindowReadSortTotals, folders.back())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace bench
