/*
 * Adds up the cost columns of the open item, applies the mark-up and keeps the two editors' cells
 * in step. estr1 to estr4 each run columnTotal for one column: it reads the Run Details cells,
 * writes the cost price and total there and copies both to the guided editor. est_tallytot does
 * this for the four columns and then copies the component cells too. The costCellChange handlers
 * work from the cell's name to pass totals on to the price fields and to mark the item changed.
 */
#include "costing/editor_totals.h"

#include "costing/item_cells.h"
#include "costing/item_view.h"
#include "costing/number_memo.h"
#include "costing/tallies.h"
#include "costing/tally_frame.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// Every key names a row; a misspelt one fails the build.
template <std::size_t N>
constexpr std::array<int, N> rowPositions(const std::array<std::string_view, N>& keys) {
    std::array<int, N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        rows[i] = costing::CostCells::rowIndex(keys[i]);
        if (rows[i] < 0) throw "no such cost row";
    }
    return rows;
}

// The 23 component rows of a column's cost price, in the order they are added.
constexpr std::array<int, 23> kComponentRows =
    rowPositions<23>({"1",  "2",   "3",   "4",   "5",   "6",   "7",   "8",   "9",   "10",  "11", "12",
                      "13", "13a", "13b", "13c", "13d", "13e", "13g", "13h", "13i", "13j", "15"});
// The cells a column of quantity "0" zeroes, in order (the mark-up keeps its text).
constexpr std::array<int, 25> kZeroedRows =
    rowPositions<25>({"13g", "1",  "2",  "5",  "9",   "3",   "6",   "13b", "7",   "11", "13e", "8", "13i",
                      "4",   "12", "10", "13", "13c", "13d", "13j", "13a", "13h", "14", "15",  "20"});
// The cells est_tallytot copies to the guided editor, in order.
constexpr std::array<int, 24> kMirroredRows =
    rowPositions<24>({"13g", "1", "2",  "5",  "9",  "3",   "6",   "13b", "7",   "11",  "13e", "8",
                      "13i", "4", "12", "10", "13", "13c", "13d", "13j", "13a", "13h", "14",  "15"});
constexpr int kCostPriceRow = costing::CostCells::rowIndex("20");
constexpr int kMarkupRow = costing::CostCells::rowIndex("14m");
constexpr int kTotalCostRow = costing::CostCells::rowIndex("14");
constexpr std::string_view kColumns = costing::CostCells::kColumns;

void mirror(int column, int row) {
    costing::GuidedView().costCellAt(column, row)->setText(costing::RunDetailsView().costCellAt(column, row)->Text());
}

forms::TControl* quantityControl(char letter) {
    const costing::RunDetailsView editor;
    const int index = jobs::ItemSlot::fieldIndex(costing::quantityField(letter));
    forms::TControl* control = editor.fieldControl(index);
    // Falls back to a search by name when the lookup by slot field index yields no control.
    return control ? control : editor.find(costing::quantityField(letter));
}

void columnTotal(char letter) {
    const costing::RunDetailsView editor;
    const int column = costing::CostCells::columnIndex(letter);
    // The text is compared, not the value, so "0.00" or an empty quantity zeroes nothing. Zeroing
    // has to come before the sum, which reads the same cells.
    if (quantityControl(letter)->Text() == "0")
        for (int row : kZeroedRows) editor.costCellAt(column, row)->setText("0.00");
    long double sum = 0;
    for (int row : kComponentRows) sum += costing::cachedStrToFloat(editor.costCellAt(column, row)->Text());
    const double costPrice = static_cast<double>(sum);
    editor.costCellAt(column, kCostPriceRow)->setText(costing::cachedMoneyText(costPrice));
    mirror(column, kCostPriceRow);
    const long double markup = costing::cachedStrToFloat(editor.costCellAt(column, kMarkupRow)->Text());
    // Uses the unrounded cost price, not the text just written. A cost price of 200 with a mark-up
    // of 15 gives 1.15 * 200 = 230.
    const double total = static_cast<double>((markup / 100 + 1) * costPrice);
    editor.costCellAt(column, kTotalCostRow)->setText(costing::cachedMoneyText(total));
    mirror(column, kTotalCostRow);
}

// The column letter and row key of a cell named Edit_<column><row>.
bool splitCellName(const std::string& name, char& column, std::string& row) {
    // Seven characters are the prefix, a column letter and at least one row character: Edit_e13g
    // gives e and 13g. The outputs may be set even when the result is false, so callers test it
    // first.
    if (name.size() < 7 || name.compare(0, 5, "Edit_") != 0) return false;
    column = name[5];
    row = name.substr(6);
    return kColumns.find(column) != std::string_view::npos;
}

}  // namespace

namespace costing {

void estr1() { columnTotal('e'); }
void estr2() { columnTotal('f'); }
void estr3() { columnTotal('g'); }
void estr4() { columnTotal('c'); }

void estr() {
    estr1();
    estr2();
    estr3();
    estr4();
}

void costCellChange(const RunDetailsView& editor, forms::TObject* Sender) {
    auto* cell = dynamic_cast<forms::TEdit*>(Sender);
    char column = 0;
    std::string row;
    if (!cell || !splitCellName(cell->Name(), column, row)) return;
    // A total follows from other cells, so it is passed on without marking the item changed.
    if (row == "14") {
        editor.runPrice(column).setText(cell->Text());
        return;
    }
    editor.setItemChanged(true);
    if (row == "13g") GuidedView().costCell(column, row)->setText(cell->Text());
}

void costCellChange(const GuidedView&, forms::TObject* Sender) {
    auto* cell = dynamic_cast<forms::TEdit*>(Sender);
    char column = 0;
    std::string row;
    if (!cell || !splitCellName(cell->Name(), column, row)) return;
    const RunDetailsView runDetails;
    if (row == "14") {
        runDetails.costCell(column, row)->setText(cell->Text());
        runDetails.runPrice(column).setText(cell->Text());
        return;
    }
    // Row 14 has already returned. In column c, 13g marks the item changed but 13i does not; in e,
    // f and g, 13g does not and 13a does.
    const bool marksChange = column == 'c' ? row != "13i" && row != "13j" : row == "13a" || row == "14m" || row == "20";
    if (marksChange) runDetails.setItemChanged(true);
}

void est_tallytot() {
    // Totals come first so that the copied row 14 is up to date. Row 20 is mirrored by columnTotal
    // itself, and the mark-up, 14m, is not copied here.
    estr1();
    estr2();
    estr3();
    estr4();
    for (std::size_t column = 0; column < kColumns.size(); ++column)
        for (int row : kMirroredRows) mirror(static_cast<int>(column), row);
}

}  // namespace costing
