#include "forms/grids.h"
#include "forms/std_controls.h"
#include "fuzz_support.h"
#include "startup/stock_csv.h"
#include "windows/settings/form25a.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The fuzzer's bytes as a stock CSV file, imported by TForm25a::OKroutine2 into the default data
// folder's stock list. The list's parallel columns stay as long as the list, the Cost Details grid
// holds one row per item below its header, both default combos list exactly the items, and a file
// the reader refuses leaves all of them as they were. The list is put back after every input.
namespace {

using Items = std::vector<std::string>;

struct StockState {
    std::vector<Items> lists;  // ListBox1, 1a..1e, the default combos' items
    std::vector<Items> rows;   // the grid, header included

    bool operator==(const StockState&) const = default;
};

std::vector<forms::TStringList*> stockLists() {
    TForm4& f = *Form4;
    return {&f.ListBox1->Items(),  &f.ListBox1a->Items(), &f.ListBox1b->Items(),  &f.ListBox1c->Items(),
            &f.ListBox1d->Items(), &f.ListBox1e->Items(), &f.ComboBox10->Items(), &Form9->ComboBox5->Items()};
}

StockState capture() {
    StockState state;
    for (forms::TStringList* list : stockLists()) state.lists.push_back(list->items());
    const forms::TStringGrid& grid = *Form9->StringGrid2;
    for (int r = 0; r < grid.RowCount(); ++r) state.rows.push_back(grid.Rows(r).items());
    return state;
}

void restore(const StockState& state) {
    const std::vector<forms::TStringList*> lists = stockLists();
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i]->Assign(state.lists[i]);
    forms::TStringGrid& grid = *Form9->StringGrid2;
    grid.setRowCount(static_cast<int>(state.rows.size()));
    for (int r = 0; r < grid.RowCount(); ++r) {
        forms::TStringList cells;
        cells.Assign(state.rows[static_cast<std::size_t>(r)]);
        grid.setRows(r, cells);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment& environment = fuzz::Environment::get();
    static const StockState initial = capture();
    restore(initial);

    const std::string path = environment.dataFile("stock.csv");
    const std::string bytes = fuzz::bytesOf(data, size);
    fuzz::putFile(path, bytes);
    Form25a->Edit1->setText(path);
    Form25a->OKroutine2();

    const StockState after = capture();
    const std::size_t items = after.lists[0].size();
    for (std::size_t i = 1; i < 6; ++i)
        if (after.lists[i].size() != items) fuzz::fail("a stock column is not as long as the list");
    if (after.rows.size() != items + 1) fuzz::fail("the grid does not hold one row per stock item");
    if (after.lists[6] != after.lists[0] || after.lists[7] != after.lists[0])
        fuzz::fail("a default combo does not list the stock items");
    const bool metric = Form4->ComboBox32->Text() == "Metric";
    if (!startup::readStockCsv(bytes, metric).refusal.empty() && !(after == initial))
        fuzz::fail("a refused file changed the stock list");
    return 0;
}
