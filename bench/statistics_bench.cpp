#include "statistics_bench.h"

#include "bench_session.h"
#include "jobs/job_list_index.h"
#include "jobs/job_price.h"
#include "jobs/sales_statistics.h"
#include "startup/settings_load.h"
#include "windows/main/form1.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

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

// The least any chart of the year must do for one job: open its file, read it up to the end of
// the price's line (the seventh; CR ends a line) into a buffer on the stack, close it. No byte is
// copied or parsed beyond the system's read.
void readToPriceLine(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    char buffer[1024];
    int lines = 0;
    for (ssize_t n; lines < jobs::kJobPriceLine && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        lines += static_cast<int>(std::count(buffer, buffer + n, '\r'));
    ::close(fd);
}

// The floor of the charts of the generated year: the files of the records raised in that year (the
// ones every such chart reads; the selection by date is made before the timing) each read to the
// price's line.
void BM_ChartReadFloor(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        session.useDataFolder();
        startup::settingsread();
        Form1->joblistread3();
        const jobs::SalesPeriod year = jobs::yearPeriod(kGeneratedYear);
        std::vector<std::string> paths;
        const jobs::JobListIndex& index = Form1->JobListIndex;
        for (std::size_t r = 0; r < index.size(); ++r) {
            const std::string& raised = index.DateKeyRaised[r];
            jobs::DateKey key = -1;
            if (std::from_chars(raised.data(), raised.data() + raised.size(), key).ptr != raised.data() + raised.size())
                continue;
            if (year.holds(key)) paths.push_back(index.FilePath[r]);
        }
        for (auto _ : state)
            for (const std::string& path : paths) readToPriceLine(path);
        state.counters["files"] = static_cast<double>(paths.size());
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
