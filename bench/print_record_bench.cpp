/*
 * Times the drawing of a twenty-page document into a print job, with no real printer behind it. A
 * host that only counts stands in for the printer, and an application built on it makes it the
 * target of the printing. The page elements are created once before the loop, in separate lists by
 * kind, and each round prints them all again. The counts of sheets and drawing operations are
 * reported beside the time, so a change in the amount of work shows up too.
 */
#include "bench_host.h"
#include "forms/application.h"
#include "forms/ext_controls.h"
#include "forms/print_job.h"
#include "forms/printer.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/preview_elements.h"
#include "paperwork/graphic/print_page.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

// A printer that keeps every job it is given, as the tests' printer does.
class RecordingHost : public bench::BenchHost {
public:
    // Counts the job's pages and the operations on them, and reports success. Both figures are set
    // afresh for each job, so after many rounds they describe the last one and not a sum.
    bool printPages(const forms::PrintJob& job, std::string&) override {
        sheets = job.pages.size();
        ops = 0;
        for (const auto& page : job.pages) ops += page.size();
        return true;
    }
    std::size_t sheets = 0, ops = 0;
};

template <class T>
T& add(std::vector<std::unique_ptr<T>>& list, int left, int top, int width, int height) {
    // The element has no owner component; the list's unique_ptr holds it. The reference returned
    // stays valid when the list grows, because only the pointers move.
    list.push_back(std::make_unique<T>(nullptr, "element" + std::to_string(list.size() + 1)));
    list.back()->SetBounds(left, top, width, height);
    return *list.back();
}

// 20 pages of 200 elements each: 80 lines (a quarter of them grey fills), 60 texts of three lines,
// 20 shapes with captions, 30 chart labels and 10 pictures of 64 x 64 pixels.
void fill(paperwork::PreviewElementLists& page) {
    for (int p = 0; p < 20; ++p) {
        // The pages lie below one another in one coordinate space, 1180 units apart: page 3,
        // counted from 0, starts at 3540.
        const int top = p * 1180;
        for (int k = 0; k < 80; ++k) {
            const forms::TColor colour = k % 4 == 0 ? forms::RGB(220, 220, 220) : forms::clNavy;
            // Even k gives a horizontal bar of 300 by 2 and odd k a vertical one of 2 by 200. The
            // grey ones, at multiples of four, are therefore all horizontal.
            forms::TShape& line = add(page.PreviewLines, 20 + k * 9, top + k * 14, k % 2 ? 2 : 300, k % 2 ? 200 : 2);
            line.setBrush({colour, forms::TBrushStyle::bsSolid});
            line.setPen({.Color = colour});
        }
        for (int k = 0; k < 60; ++k) {
            forms::TRichEdit& text = add(page.PreviewTexts, 30 + (k % 3) * 250, top + k * 19, 240, 48);
            text.setFont({"Arial", 10, k % 5 == 0 ? forms::fsBold : 0, forms::clBlack});
            text.Lines().Assign(std::vector<std::string>{"Corner Bakery, 12 High Street",
                                                         "5,000 A5 leaflets, 130 gsm silk", "$1,234.56"});
            // k % 3 also picks the column, so it is the middle column that is centred.
            if (k % 3 == 1) text.Paragraph().setAlignment(forms::TAlignment::taCenter);
        }
        for (int k = 0; k < 20; ++k) {
            forms::TShape& shape = add(page.PreviewShapes, 40 + (k % 4) * 190, top + k * 55, 180, 50);
            shape.setShape(k % 2 ? forms::TShapeType::stRoundRect : forms::TShapeType::stEllipse);
            shape.setBrush({forms::clYellow, forms::TBrushStyle::bsSolid});
            // The caption is an element of its own, set 5 units in and 15 down from its shape's
            // corner.
            add(page.PreviewCaptions, 45 + (k % 4) * 190, top + k * 55 + 15, 170, 16).setCaption("Caption");
        }
        for (int k = 0; k < 30; ++k)
            add(page.ChartLabels, 60 + (k % 6) * 120, top + k * 36, 100, 16).setCaption("$12,345");
        for (int k = 0; k < 10; ++k)
            add(page.PreviewImages, 600, top + k * 110, 100, 100).Picture().Bitmap().SetSize(64, 64);
    }
}

// The whole print command's drawing: 20 sheets of the page onto the recording printer.
void BM_PrintRecord(benchmark::State& state) {
    try {
        // Kept as a shared pointer, because the counters are read from the host after the loop
        // while the application uses it too.
        auto host = std::make_shared<RecordingHost>();
        forms::TApplication app(host);
        paperwork::PreviewElementLists page;
        fill(page);
        forms::TPrinter& printer = forms::Printer();
        // The 20 must agree with the number of pages that fill lays out.
        for (auto _ : state) paperwork::printDocument(page, 20, {10, 10, 10, 10, false}, "PrintRecord", printer);
        state.counters["sheets"] = static_cast<double>(host->sheets);
        state.counters["ops"] = static_cast<double>(host->ops);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_PrintRecord)->Unit(benchmark::kMillisecond);

}  // namespace
