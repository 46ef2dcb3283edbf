/*
 * Times the publication of a graphic report for the full sheet's job, and measures whether memory
 * grows with repeated publications. The job is opened first, then the report template is written
 * to a file and the preview form reads it back. Fifty publications run before the timed ones, with
 * the resident memory taken after the first and the last of them.
 */
#include "publish_bench.h"
#include "publish_report.h"

#include "bench_session.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/job_file.h"
#include "paperwork/graphic/graphic_merge.h"
#include "paperwork/graphic/graphic_template.h"
#include "paperwork/graphic/publish.h"
#include "windows/graphic/report1_p.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    // The second field of statm counts resident pages; with pages of 4096 bytes each one adds 4
    // KB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The full sheet's job items each take a copy of the Individual Jobs section; the host closes the
// preview at once. The resident memory after the first and after the fiftieth publication shows
// that the page's elements do not pile up.
void BM_Publish(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        session.start();
        Form1->OpenDialog1->FileName = fullSheetPath(session.dataFolder());
        if (!jobs::OpenFile3()) throw std::runtime_error("cannot open " + Form1->OpenDialog1->FileName);
        startup::run().CurrentReportSlot = 1;
        const std::string path = session.dataFolder() + "admin_1.dat";
        // Written before any publication, since readinput is given this path to read the template
        // from.
        rtl::writeWholeFile(path, paperwork::writeGraphicTemplate(reportForPublishing()));
        report1_p->ComboBox1->setText(paperwork::kJobVariables);
        report1_p->readinput(path);
        const long afterOne = residentKb();
        // Starts at 1 because one publication is already done: 49 more make fifty.
        for (int i = 1; i < 50; ++i) report1_p->readinput(path);
        const long afterFifty = residentKb();
        // These rounds follow the fifty above, so first-time costs stay out of the figure.
        for (auto _ : state) report1_p->readinput(path);
        state.counters["copies"] = paperwork::copyCount(paperwork::kJobVariables);
        state.counters["texts"] = static_cast<double>(report1_p->PreviewTexts.size());
        state.counters["rss_after_1_MB"] = static_cast<double>(afterOne) / 1024.0;
        state.counters["rss_after_50_MB"] = static_cast<double>(afterFifty) / 1024.0;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

void registerPublishBenchmarks(const std::vector<DataFolder>& folders) {
    if (folders.empty()) return;
    benchmark::RegisterBenchmark("Publish", BM_Publish, folders.front())->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace bench
