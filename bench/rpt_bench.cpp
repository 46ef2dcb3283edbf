/*
 * Times the opening and saving of a large saved page through the preview. One function serves both
 * cases: it writes a generated page to the session's data folder, opens it once untimed, then
 * repeats either the open or the save. Failures are thrown as exceptions and end up as the
 * benchmark's error text.
 */
#include "rpt_bench.h"

#include "bench_session.h"
#include "windows/graphic/report1_p.h"
#include "paperwork/graphic/saved_page.h"
#include "rtl/text_file.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// 1000 lines, 500 images without pictures, 1500 texts of two lines and 1000 captioned shapes,
// spread over eight pages.
paperwork::SavedPage pageOf4000() {
    paperwork::SavedPage page;
    // The step of each kind is chosen against its count so that all four cover the same length:
    // the last line is at 9001, the last image at 9002, the last text at 9009 and the last shape
    // at 9021.
    for (int k = 0; k < 1000; ++k) page.lines.push_back({300, 2, 10 + k * 9, 40, forms::RGB(0, 0, 128)});
    for (int k = 0; k < 500; ++k) page.images.push_back({40, 30, 20 + k * 18, 600});
    for (int k = 0; k < 1500; ++k) {
        paperwork::SavedText x;
        x.lines = {"Corner Bakery " + std::to_string(k), "Leaflets 5,000 at 1,250.00"};
        x.fontName = "Arial";
        x.fontSize = 10;
        x.top = 15 + k * 6;
        x.left = 100 + (k % 5) * 100;
        x.alignment = k % 3 == 0 ? "left" : k % 3 == 1 ? "centre" : "right";
        page.texts.push_back(std::move(x));
    }
    for (int k = 0; k < 1000; ++k) {
        paperwork::TemplateShape x;
        x.width = 120;
        x.height = 40;
        x.top = 30 + k * 9;
        x.left = 300;
        x.kind = "stRoundRect";
        x.brushColor = forms::RGB(255, 255, 200);
        x.caption = "Paid";
        x.captionFontName = "Arial";
        x.captionFontSize = 10;
        x.captionWidth = 100;
        x.captionHeight = 16;
        // Centres the caption in its shape: (40 - 16) / 2 = 12 down, and across (120 - 100) / 2 =
        // 10, which gives 310.
        x.captionTop = x.top + 12;
        x.captionLeft = 310;
        page.shapes.push_back(std::move(x));
    }
    return page;
}

// open: the file read whole, the page parked and rebuilt from it (its controls reused after the
// first round); save: the page written back beside it.
void BM_RptOpenSave(benchmark::State& state, DataFolder folder, bool open) {
    try {
        Session session(folder.path, "bench");
        session.start();
        const std::string path = session.dataFolder() + "Bench.rpt";
        const std::string saved = session.dataFolder() + "Bench2.rpt";
        rtl::writeWholeFile(path, paperwork::writeSavedPage(pageOf4000()));
        // The save case needs this opening too, since it writes out what the preview holds.
        if (!report1_p->readinput_2(path)) throw std::runtime_error("the page does not open");
        for (auto _ : state) {
            if (open)
                report1_p->readinput_2(path);
            else
                report1_p->writeoutput2(saved);
        }
        // Opening and saving must give back the same bytes; the comparison comes after the loop so
        // that it is not timed.
        if (!open && rtl::readWholeFile(saved) != rtl::readWholeFile(path))
            throw std::runtime_error("the saved page differs from the one opened");
        // Counted from the preview's own lists, so the figure reports what was loaded and not what
        // was generated.
        state.counters["elements"] =
            static_cast<double>(report1_p->PreviewLines.size() + report1_p->PreviewImages.size() +
                                report1_p->PreviewTexts.size() + report1_p->PreviewShapes.size());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

void registerRptBenchmarks(const std::vector<DataFolder>& folders) {
    // front() on an empty vector is undefined, so without folders nothing is registered.
    if (folders.empty()) return;
    // The arguments after the function are stored and passed to it on every run. Real time is used
    // so that waiting for the disk counts.
    benchmark::RegisterBenchmark("RptOpenSave/open", BM_RptOpenSave, folders.front(), true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("RptOpenSave/save", BM_RptOpenSave, folders.front(), false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace bench
