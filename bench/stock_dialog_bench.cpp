/*
 * Times the OK routines of the stock row dialog and the CSV import by filling the windows'
 * controls and calling the routines directly. Each benchmark runs its own loop inside
 * withSheetOpen, which prepares the session and turns exceptions and unexpected message boxes into
 * benchmark errors. The benchmarks work on the shared global forms, so the stock lists carry over
 * from one iteration to the next.
 */
#include "stock_dialog_bench.h"

#include "bench_session.h"
#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/job_file.h"
#include "rtl/text_file.h"
#include "windows/main/form1.h"
#include "windows/settings/form25a.h"
#include "windows/settings/form4.h"
#include "windows/settings/form7.h"
#include "windows/settings/form9.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// Everything before body runs is untimed, because body holds the benchmark loop. A box still
// recorded when body returns fails the benchmark, so a body that expects boxes must clear them
// itself.
template <class Body>
void withSheetOpen(benchmark::State& state, const DataFolder& folder, Body body) {
    try {
        Session session(folder.path, "bench");
        session.start();
        Form1->OpenDialog1->FileName = fullSheetPath(session.dataFolder());
        if (!jobs::OpenFile3()) throw std::runtime_error("cannot open " + Form1->OpenDialog1->FileName);
        // Drops boxes raised by the start and the opening, so that the check below sees only those
        // of body.
        session.host().clearBoxes();
        body(session);
        if (!session.host().boxTexts().empty())
            state.SkipWithError(("a box came up: " + session.host().boxTexts().front()).c_str());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// Sets the fields again before each OK, inside the timed part. Only the caption and the cost
// differ between adding and editing.
void fillStockDialog(const char* caption, const std::string& cost) {
    TForm7& d = *Form7;
    d.setCaption(caption);
    d.OpenerLabel()->setCaption("form4");
    d.DefaultMarker()->setCaption("");
    d.Edit1->setText("Bench Bond");
    d.Edit2->setText(cost);
    d.ComboBox1->setText("A4 (210x297mm)");
    d.Edit3->setText("5000");
    d.Edit4->setText("80");
}

// The added item taken out again, untimed, so every iteration adds to the same list.
void dropLastStock() {
    // These eight lists and the grid hold one entry per stock in step. The last entry is removed
    // by position, which relies on the add having appended to all of them; leaving one out would
    // let it grow with each iteration.
    TForm4& f = *Form4;
    for (forms::TStringList* list :
         {&f.ListBox1->Items(), &f.ListBox1a->Items(), &f.ListBox1b->Items(), &f.ListBox1c->Items(),
          &f.ListBox1d->Items(), &f.ListBox1e->Items(), &f.ComboBox10->Items(), &Form9->ComboBox5->Items()})
        list->Delete(list->Count() - 1);
    Form9->StringGrid2->setRowCount(Form9->StringGrid2->RowCount() - 1);
}

void BM_StockAdd(benchmark::State& state, DataFolder folder) {
    withSheetOpen(state, folder, [&](Session&) {
        for (auto _ : state) {
            fillStockDialog("Add Stock Detail", "25");
            Form7->OKroutine();
            state.PauseTiming();
            dropLastStock();
            state.ResumeTiming();
        }
    });
}

void BM_StockEdit(benchmark::State& state, DataFolder folder) {
    withSheetOpen(state, folder, [&](Session&) {
        // Selects the item to edit; it is set once, and each iteration edits with this selection.
        Form4->ListBox1->setItemIndex(0);
        bool flip = false;
        for (auto _ : state) {
            // The cost alternates, 25 first and then 26, so each edit differs from the one before.
            fillStockDialog("Edit Stock Detail", (flip = !flip) ? "25" : "26");
            Form7->OKroutine();
        }
    });
}

// 500 lines imported once, untimed; each timed import replaces those 500 items in place.
void BM_StockImport(benchmark::State& state, DataFolder folder) {
    withSheetOpen(state, folder, [&](Session& session) {
        std::string csv;
        for (int i = 0; i < 500; ++i)
            csv += "Bench Stock " + std::to_string(i) + ",SRA" + std::to_string(i % 4) + "," +
                   std::to_string(20 + i % 70) + ".50,320,450," + std::to_string(80 + i % 300) + ",5000\r\n";
        const std::string path = session.dataFolder() + "bench_stock.csv";
        rtl::writeWholeFile(path, csv);
        Form25a->Edit1->setText(path);
        Form25a->OKroutine2();
        const int items = Form4->ListBox1->Items().Count();
        for (auto _ : state) Form25a->OKroutine2();
        // The count was taken after the untimed import, so any growth means that a timed import
        // appended items where it should have replaced them.
        if (Form4->ListBox1->Items().Count() != items) state.SkipWithError("the import added items");
        const auto& boxes = session.host().boxTexts();
        // The success message is expected here and is cleared. With any other text among the boxes
        // they all stay, and withSheetOpen reports an error.
        if (std::all_of(boxes.begin(), boxes.end(),
                        [](const std::string& b) { return b == "The CSV File was successfully imported"; }))
            session.host().clearBoxes();
    });
}

}  // namespace

void registerStockDialogBenchmarks(const std::vector<DataFolder>& folders) {
    if (folders.empty()) return;
    using Body = void (*)(benchmark::State&, DataFolder);
    // The first entry spells out the pair type so that the list's element type can be deduced; the
    // other two convert to it.
    for (const auto& [name, body] : {std::pair<const char*, Body>{"StockDialogAdd", BM_StockAdd},
                                     {"StockDialogEdit", BM_StockEdit},
                                     {"StockCsvImport500", BM_StockImport}})
        benchmark::RegisterBenchmark(name, body, folders.front())->Unit(benchmark::kMicrosecond)->UseRealTime();
}

}  // namespace bench
