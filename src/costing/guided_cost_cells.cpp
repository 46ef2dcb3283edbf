/*
 * Runs when the user leaves a cost cell of the guided editor. The control is turned into a column
 * and row of the cost grid, and its text is tried as a number. A number is written back as money
 * text in the editor and in the Run Details twin, and then the column's total function runs. A
 * refused text brings a message box and the stored text of the slot whose title matches the
 * editor's caption.
 */
#include "costing/guided_cost_cells.h"

#include "costing/editor_totals.h"
#include "costing/item_cells.h"
#include "costing/item_view.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/editor_checks.h"
#include "jobs/item_slot.h"
#include "rtl/numbers.h"

#include <cstddef>
#include <iterator>
#include <string>

namespace costing {

namespace {

// Both tables are indexed by the same column number with no range check, so their lengths must
// agree. The assertion compares lengths only; the order of the entries has to be kept in step by
// hand.
static_assert(std::size(kColumnRules) == CostCells::kColumns.size());

constexpr int kAdditionalCostsRow = CostCells::rowIndex("13a");
constexpr int kCostPriceRow = CostCells::rowIndex("20");
constexpr int kMarkupRow = CostCells::rowIndex("14m");
constexpr int kTotalCostRow = CostCells::rowIndex("14");

// Both members stay at -1 for a control that is no cost cell, so testing the column alone is
// enough.
struct CellPlace {
    int column = -1;
    int row = -1;
};

// Compares object identity, not names, walking the columns and the rows inside each until the
// sender turns up.
CellPlace placeOf(const GuidedView& editor, const forms::TObject* control) {
    for (int column = 0; column < static_cast<int>(CostCells::kColumns.size()); ++column)
        for (int row = 0; row < static_cast<int>(CostCells::kRowKeys.size()); ++row)
            if (editor.costCellAt(column, row) == control) return {column, row};
    return {};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks, an optional sign, a point and an optional exponent: the point stands for 0.
bool isLonePoint(const std::string& text) {
    // "-.E3" steps over the sign, the point and the E, then finds the digit 3 and passes. ".5"
    // fails at the 5 and is left to the ordinary number test.
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size() || text[i] != '.') return false;
    ++i;
    if (i == text.size()) return true;
    if (text[i] != 'e' && text[i] != 'E') return false;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // An exponent mark needs at least one digit after it, so ".E" and ".E+" are refused.
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!isDigit(text[i])) return false;
    return true;
}

// The open slot is the one of the column's kind whose title is the editor's caption. Its text is
// copied first: writing the cells runs their change handlers.
void restoreStoredText(const GuidedView& editor, int column, int row) {
    // The column alone decides whether quote or job slots are searched, so the caption is compared
    // only with titles of that kind.
    const bool quote = kColumnRules[static_cast<std::size_t>(column)].quote;
    for (int item = 1; item <= jobs::kItemsPerKind; ++item) {
        const int slot = jobs::SlotNumber(quote, item);
        if (editor.caption() != jobs::SlotTitle(slot)) continue;
        forms::TEdit* cell = editor.costCellAt(column, row);
        const std::string stored = jobs::slotStore().slot(slot).text(cell->Name());
        cell->setText(stored);
        RunDetailsView().costCellAt(column, row)->setText(stored);
        return;
    }
}

}  // namespace

// The lone point is tried first and sets the value itself; other texts must pass the strict test
// before the conversion is attempted.
bool guidedCostNumber(const std::string& text, long double& value) {
    if (isLonePoint(text)) {
        value = 0;
        return true;
    }
    return rtl::IsStrictNumber(text) && rtl::TryStrToFloat(text, value);
}

void CostCellCheck(const GuidedView& editor, forms::TObject* Sender) {
    // The pair is a copy, so the row can be redirected below without touching anything else.
    auto [column, row] = placeOf(editor, Sender);
    if (column < 0 || row == kTotalCostRow) return;
    // The Cost Price cell shares the mark-up cell's exit.
    if (row == kCostPriceRow) row = kMarkupRow;
    forms::TEdit* cell = editor.costCellAt(column, row);
    long double value = 0;
    if (guidedCostNumber(cell->Text(), value)) {
        const std::string money = rtl::MoneyText(value);
        cell->setText(money);
        RunDetailsView().costCellAt(column, row)->setText(money);
        // Both cells must hold the new text before this call, because the totals are those of the
        // Run Details window and would otherwise be added up from the old value.
        kColumnRules[static_cast<std::size_t>(column)].total();
    } else {
        forms::MessageDlg(jobs::editorMessage("CostCellCheck"), forms::TMsgDlgType::mtError, forms::mbOK);
        restoreStoredText(editor, column, row);
    }
    // Runs after a refused text as well as after an accepted one, so the editor shows the twin's
    // total either way.
    if (row == kAdditionalCostsRow)
        editor.costCellAt(column, kTotalCostRow)->setText(RunDetailsView().costCellAt(column, kTotalCostRow)->Text());
}

}  // namespace costing
