#include "statistics_bench.h"

#include "bench_session.h"
#include "startup/settings_load.h"
#include "windows/main/form1.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// The generator dates every sheet on the fixed day of its session and prices its items, so each
// chart has sales to draw.
constexpr std::uint16_t kGeneratedYear = 2024;

enum class Chart { Month, Year, TopTen };

void BM_Chart(benchmark::State& state, DataFolder folder, Chart chart) {
    try {
        Session session(folder.path, "bench");
        session.useDataFolder();
        startup::settingsread();
        Form1->joblistread3();
        for (auto _ : state) {
            const bool drawn = chart == Chart::Month  ? Form1->monthgraph(kGeneratedYear)
                               : chart == Chart::Year ? Form1->yeargraph(kGeneratedYear)
                                                      : Form1->top10comp(0);
            if (!drawn) throw std::runtime_error("no chart was drawn: the folder's jobs carry no sales");
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// Reads a file up to the end of its seventh line (CR ends a line), as the price reader must.
void readSevenLines(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return;
    char buffer[256];
    int lines = 0;
    for (std::size_t n; lines < 7 && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        for (std::size_t i = 0; i < n && lines < 7; ++i) lines += buffer[i] == '\r';
    std::fclose(f);
}

void BM_ChartReadFloor(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        session.useDataFolder();
        startup::settingsread();
        Form1->joblistread3();
        for (auto _ : state)
            for (const std::string& path : Form1->JobListIndex.FilePath) readSevenLines(path);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

void registerStatisticsBenchmarks(const std::vector<DataFolder>& folders) {
    for (const DataFolder& folder : folders) {
        const std::string suffix = "/jobs:" + std::to_string(folder.jobs);
        const auto once = [](benchmark::internal::Benchmark* b) {
            b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
        };
        once(benchmark::RegisterBenchmark(("SalesPerMonth" + suffix).c_str(), BM_Chart, folder, Chart::Month));
        once(benchmark::RegisterBenchmark(("SalesPerYear" + suffix).c_str(), BM_Chart, folder, Chart::Year));
        once(benchmark::RegisterBenchmark(("TopTenCustomers" + suffix).c_str(), BM_Chart, folder, Chart::TopTen));
        once(benchmark::RegisterBenchmark(("SalesReadFloor" + suffix).c_str(), BM_ChartReadFloor, folder));
    }
}

}  // namespace bench
