#include "search_bench.h"

#include "bench_session.h"
#include "forms/std_controls.h"
#include "jobs/job_price.h"
#include "jobs/job_search.h"
#include "windows/main/form1.h"
#include "windows/main/form64.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <string>

namespace bench {

namespace {

constexpr const char* kNeedle = "Needle Print Works";

// The program on the folder with its job list read into the index, as the search window's show
// leaves it.
struct SearchSession {
    explicit SearchSession(const DataFolder& folder) : session(folder.path, "bench") {
        session.useDataFolder();
        Form1->joblistread4();
        if (Form1->JobListIndex.size() == 0) throw std::runtime_error("the job list is empty");
    }
    Session session;
};

// "Search" with no criterion: every record's job file checked and its head read, the results grid
// filled and the totals written, the progress window up and down.
void BM_SearchAll(benchmark::State& state, DataFolder folder) {
    try {
        SearchSession s(folder);
        for (auto _ : state) Form1->searchjobs();
        if (Form64->Label25->Caption() == "0") state.SkipWithError("nothing was listed");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// The floor of the search: each record's job file opened and read to its ninth line.
void BM_SearchReadFloor(benchmark::State& state, DataFolder folder) {
    try {
        SearchSession s(folder);
        const std::vector<std::string>& paths = Form1->JobListIndex.FilePath;
        for (auto _ : state)
            for (const std::string& path : paths) benchmark::DoNotOptimize(jobs::readJobPrice(path));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// A company that one record in a hundred has, given in lower case: the pass over the index and the
// hundredth of the job files read.
void BM_SearchCompany(benchmark::State& state, DataFolder folder) {
    try {
        SearchSession s(folder);
        std::vector<std::string>& companies = Form1->JobListIndex.Company;
        for (std::size_t k = 0; k < companies.size(); k += 100) companies[k] = kNeedle;
        Form64->ComboBox3->setText("needle print");
        for (auto _ : state) Form1->searchjobs();
        if (Form64->Label25->Caption() != std::to_string((companies.size() + 99) / 100))
            state.SkipWithError("the company criterion did not find one record in a hundred");
        Form64->ComboBox3->setText("");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

void registerSearchBenchmarks(const std::vector<DataFolder>& folders) {
    for (const DataFolder& folder : folders) {
        const std::string suffix = "/jobs:" + std::to_string(folder.jobs);
        const auto ms = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->UseRealTime(); };
        ms(benchmark::RegisterBenchmark(("SearchAll" + suffix).c_str(), BM_SearchAll, folder));
        ms(benchmark::RegisterBenchmark(("SearchReadFloor" + suffix).c_str(), BM_SearchReadFloor, folder));
        ms(benchmark::RegisterBenchmark(("SearchCompany" + suffix).c_str(), BM_SearchCompany, folder));
    }
}

}  // namespace bench
