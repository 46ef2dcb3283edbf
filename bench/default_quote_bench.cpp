#include "default_quote_bench.h"

#include "bench_session.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "jobs/job_file.h"
#include "paperwork/graphic/graphic_merge.h"
#include "paperwork/graphic/publish.h"
#include "windows/graphic/report1_p.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// The folder's full sheet (all twelve slots, each priced) opened, and report slot 1, the default
// "Quote", published as its Print/Edit command does: the template read, every text merged with its
// quote, measured and placed. The host closes the preview at once. The template is data/default's
// own, since other benchmarks write their reports into the folder's slot 1.
const std::string kQuoteTemplate = std::string(PRESSVANE_DEFAULT_DATA) + "/admin_1.dat";

void openFullSheet(Session& session) {
    session.start();
    Form1->OpenDialog1->FileName = fullSheetPath(session.dataFolder());
    if (!jobs::OpenFile3()) throw std::runtime_error("cannot open " + Form1->OpenDialog1->FileName);
    startup::run().CurrentReportSlot = 1;
    report1_p->ComboBox1->setText(paperwork::kQuoteVariables);
}

void BM_DefaultQuotePreview(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        openFullSheet(session);
        for (auto _ : state) report1_p->readinput(kQuoteTemplate);
        state.counters["copies"] = paperwork::copyCount(paperwork::kQuoteVariables);
        state.counters["texts"] = static_cast<double>(report1_p->PreviewTexts.size());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

void registerDefaultQuoteBenchmarks(const std::vector<DataFolder>& folders) {
    if (folders.empty()) return;
    benchmark::RegisterBenchmark("DefaultQuotePreview", BM_DefaultQuotePreview, folders.front())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace bench
