#include "designer_bench.h"

#include "bench_session.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/rich_edit.h"
#include "paperwork/graphic/graphic_template.h"
#include "windows/graphic/report1.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// A full design: 600 placed texts of one to three lines, 297 placed lines and 5 tables whose
// members name some of them.
paperwork::GraphicTemplate largeDesign() {
    paperwork::GraphicTemplate t;
    for (int table = 1; table <= 5; ++table) {
        paperwork::TableRecord record{"Header Only", "true", "4",     "3",     "1 Pixel", "0,0,0", "Left",
                                      "120",         "174",  "30",    "200",   "10",      "600",   "100",
                                      "Arial",       "10",   "0,0,0", "true",  "false",   "false", "false",
                                      "Arial",       "10",   "0,0,0", "false", "false",   "false", "false"};
        t.tables.push_back(record);
        for (int e = 0; e < 16; ++e) {
            t.members[static_cast<std::size_t>(paperwork::memberListIndex(0, false, table))]
                     [static_cast<std::size_t>(e)] = (table - 1) * 16 + e + 1;
            t.members[static_cast<std::size_t>(paperwork::memberListIndex(0, true, table))]
                     [static_cast<std::size_t>(e)] = (table - 1) * 16 + e + 1;
        }
    }
    for (int s = 0; s < 3; ++s) {
        paperwork::TemplateSection& section = t.sections[static_cast<std::size_t>(s)];
        for (int k = 0; k < 99; ++k)
            section.lines[static_cast<std::size_t>(k)] = {300, 2, 20 + 4 * k, 40, forms::RGB(0, 0, 128)};
        for (int k = 0; k < 100; ++k) section.lines[static_cast<std::size_t>(k)].top -= k == 99 ? 3020 : 0;
        for (int k = 0; k < 200; ++k) {
            paperwork::TemplateText& x = section.texts[static_cast<std::size_t>(k)];
            x.lines.assign(static_cast<std::size_t>(1 + k % 3), "<<Customer Name>> and some words");
            x.fontName = "Arial";
            x.fontSize = 10 + k % 3;
            x.top = 10 + 5 * k;
            x.anchor = 300;
            x.alignment = k % 3 == 0 ? "left" : k % 3 == 1 ? "centre" : "right";
        }
        for (auto& x : section.images) x.top = -3000;
        for (auto& x : section.shapes) x.top = x.captionTop = -3000;
    }
    return t;
}

// Starts the session with the large design as slot 1's template; returns the template's path.
std::string startWithLargeDesign(Session& session) {
    session.start();
    startup::run().CurrentReportSlot = 1;
    const std::string path = session.dataFolder() + "admin_1.dat";
    rtl::writeWholeFile(path, paperwork::writeGraphicTemplate(largeDesign()));
    return path;
}

// The designer open on the full design; returns the template's path.
std::string openLargeDesign(Session& session) {
    const std::string path = startWithLargeDesign(session);
    report1->loadarrays();
    if (!report1->readinput(path)) throw std::runtime_error("the template does not read");
    return path;
}

// The designer's read of the template and the filling of its pools, as the show handler runs it.
void BM_DesignerOpen(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        const std::string path = startWithLargeDesign(session);
        for (auto _ : state) {
            report1->loadarrays();
            if (!report1->readinput(path)) throw std::runtime_error("the template does not read");
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// The designer's write of the same design, from its pools to the file.
void BM_DesignerSave(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        const std::string path = openLargeDesign(session);
        for (auto _ : state) report1->writeoutput(path);
        state.counters["file_kB"] = static_cast<double>(rtl::readWholeFile(path).size()) / 1024.0;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// The pointer onto a placed text of the Header canvas and off it again onto the bare canvas: the
// text's move gives it the hover border and places the hint outline beside it; the canvas's move
// writes the readout, parks the hints, resets the cursors and takes the border away. Both moves
// are timed, and each has something to change.
void BM_CanvasPointerMoveHoveredText(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        openLargeDesign(session);
        forms::TControl& canvas = *report1->Frame22;
        forms::TRichEdit& text = *report1->Sections[0].RichEdit[0];
        for (auto _ : state) {
            text.userMouseMove(0, 4, 4);
            canvas.userMouseMove(0, 700, 400);
        }
        if (report1->HoverBorderText) state.SkipWithError("the canvas move left the hover border on");
        state.SetItemsProcessed(state.iterations() * 2);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// One pointer move over the Header canvas while a new line is being placed: a line button
// pressed, the line carried onto the canvas and let go, then each move stretches it to the pointer
// (between two lengths, so every move changes it) besides the readout, the hints and the cursors.
void BM_CanvasPointerMoveLinePlaced(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        openLargeDesign(session);
        forms::TControl& canvas = *report1->Frame22;
        report1->BitBtn[0]->userMouseDown(forms::TMouseButton::mbLeft, 0, 5, 5);
        forms::TShape* line = report1->NewLine;
        if (!line) throw std::runtime_error("no line was handed out");
        canvas.userDragOver(line, 100, 200, forms::TDragState::dsDragMove);
        canvas.userDragDrop(line, 100, 200);
        canvas.userMouseMove(0, 100, 200);  // the first move only starts the sizing
        int x = 400;
        for (auto _ : state) {
            canvas.userMouseMove(0, x, 200);
            x = x == 400 ? 500 : 400;
        }
        if (report1->LineSizingState != 2 || (line->Width() != 300 && line->Width() != 400))
            state.SkipWithError("the moves did not stretch the line");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

void registerDesignerBenchmarks(const std::vector<DataFolder>& folders) {
    if (folders.empty()) return;
    benchmark::RegisterBenchmark("DesignerOpenSave/read_and_apply", BM_DesignerOpen, folders.front())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("DesignerOpenSave/write", BM_DesignerSave, folders.front())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("CanvasPointerMove/hovered_text", BM_CanvasPointerMoveHoveredText, folders.front())
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("CanvasPointerMove/line_being_placed", BM_CanvasPointerMoveLinePlaced,
                                 folders.front())
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
}

}  // namespace bench
