/*
 * Times two steps behind the deletion of a settings item: the search of the job files for a stock
 * in use, and the deletion of one stock among many. The search runs on the generated folder and
 * looks for a stock known to occur there. The deletion points the data folder at a scratch folder
 * with an empty job list, so that its own search costs next to nothing. Both work on the global
 * forms and run state that a started session sets up.
 */
#include "item_delete_bench.h"

#include "bench_session.h"
#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_file.h"
#include "rtl/text_file.h"
#include "startup/cost_tables.h"
#include "startup/run_state.h"
#include "startup/where_used_scan.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"
#include "windows/settings/form63.h"
#include "windows/settings/item_delete.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace bench {

namespace {

constexpr int kStockItems = 500;
// Zero-based and in the middle of the list, well away from item 0, which fillStock makes the
// default.
constexpr int kDeletedStock = 250;

// The stock of quote slot 1 of the first job, looked for in every job file of the list.
void BM_WhereUsedScanStock(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        session.start();
        Form1->OpenDialog1->FileName = fullSheetPath(session.dataFolder());
        if (!jobs::OpenFile3()) throw std::runtime_error("cannot open " + Form1->OpenDialog1->FileName);
        // Taken from a job of the folder itself, so the scan has at least one slot to find and a
        // false result can be treated as an error.
        const std::string stock = jobs::slotStore().slot(1).text("ComboBox2");
        bool used = false;
        for (auto _ : state) used = startup::WhereUsedScan(startup::WhereUsedVariant::Stock, stock);
        // One grid row is not a slot, so it is taken off: 41 rows count as 40 slots.
        state.counters["slots_using"] = Form63->StringGrid1->RowCount() - 1;
        if (!used) state.SkipWithError("the scan found no slot using the stock");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// Parallel lists: the same index in all six describes one stock, so they must be cleared and
// filled together.
std::vector<forms::TListBox*> stockLists() {
    TForm4& f = *Form4;
    return {f.ListBox1, f.ListBox1a, f.ListBox1b, f.ListBox1c, f.ListBox1d, f.ListBox1e};
}

std::string stockName(int i) { return "Bench Stock " + std::to_string(i); }

// 500 stock items in the lists, the grid and the default combos; the first is the default.
void fillStock() {
    for (forms::TListBox* list : stockLists()) list->Items().Clear();
    // ListBox1 receives the names and the other five lists the value "1", which keeps all six at
    // the same length.
    for (int i = 0; i < kStockItems; ++i)
        for (forms::TListBox* list : stockLists()) list->Items().Add(list == Form4->ListBox1 ? stockName(i) : "1");
    Form4->ComboBox10->setText(stockName(0));
    startup::buildCostTables();
}

// A stock deleted from the Settings Details window, the job list being empty: the refusals, the
// scan of no record, the question and the removal from the lists, the grid and both combos.
void BM_StockDeleteAmong500(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        session.start();
        const std::filesystem::path scratch =
            std::filesystem::temp_directory_path() / ("pressvane-delete-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(scratch);
        // Opening and closing the writer leaves an empty job list, which gives the deletion's scan
        // no record to go through.
        rtl::TextFileWriter(scratch.string() + "/joblist3.dat").close();
        const std::string dataFolder = startup::run().DataFolder;
        // The run state is shared by the whole process, so the old folder is kept and put back
        // after the loop, before the scratch folder goes.
        startup::run().DataFolder = scratch.string() + "/";
        fillStock();
        for (auto _ : state) {
            // The refill clears the lists, so the row to delete has to be selected again each
            // round.
            Form4->ListBox1->setItemIndex(kDeletedStock);
            item_delete::fromSettings(item_delete::Kind::Stock);
            state.PauseTiming();
            // Checked with the clock stopped: 499 names must remain of the 500 before the lists
            // are filled again.
            if (Form4->ListBox1->Items().Count() != kStockItems - 1) state.SkipWithError("the stock was not deleted");
            fillStock();
            state.ResumeTiming();
        }
        startup::run().DataFolder = dataFolder;
        std::filesystem::remove_all(scratch);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

void registerItemDeleteBenchmarks(const std::vector<DataFolder>& folders, int scanLimit) {
    for (const DataFolder& folder : folders) {
        if (folder.jobs > scanLimit) continue;
        benchmark::RegisterBenchmark(("WhereUsedScanStock/jobs:" + std::to_string(folder.jobs)).c_str(),
                                     BM_WhereUsedScanStock, folder)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    // The delete is registered once, whatever scanLimit says, since its empty job list makes the
    // folder's size irrelevant.
    if (folders.empty()) return;
    benchmark::RegisterBenchmark("StockDeleteAmong500", BM_StockDeleteAmong500, folders.front())
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
}

}  // namespace bench
