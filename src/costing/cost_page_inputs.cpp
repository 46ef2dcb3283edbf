#include "costing/cost_page_inputs.h"

#include "costing/editor_totals.h"
#include "costing/item_cells.h"
#include "costing/item_view.h"
#include "costing/tallies.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/editor_checks.h"
#include "jobs/item_slot.h"
#include "rtl/numbers.h"

#include <iterator>

namespace costing {

namespace {

static_assert(std::size(kColumnRules) == CostCells::kColumns.size());

struct CostCellPlace {
    forms::TEdit* cell = nullptr;
    int column = -1;
};

// Where `control` stands among the editor's cost cells; no cell when it is none of them.
CostCellPlace placeOf(const RunDetailsView& editor, const forms::TObject* control) {
    for (int column = 0; column < static_cast<int>(CostCells::kColumns.size()); ++column)
        for (int row = 0; row < static_cast<int>(CostCells::kRowKeys.size()); ++row)
            if (forms::TEdit* cell = editor.costCellAt(column, row); cell == control) return {cell, column};
    return {};
}

// The open slot is the one of the column's kind whose title is the caption; the window's caption
// names no slot before the first load, and then the cell keeps what it holds.
void restoreStoredText(const RunDetailsView& editor, forms::TEdit& cell, bool quote) {
    for (int item = 1; item <= jobs::kItemsPerKind; ++item) {
        const int slot = jobs::SlotNumber(quote, item);
        if (editor.caption() == jobs::SlotTitle(slot)) {
            cell.setText(jobs::slotStore().slot(slot).text(cell.Name()));
            return;
        }
    }
}

}  // namespace

void CostCellCheck(const RunDetailsView& editor, forms::TObject* Sender) {
    const auto [found, column] = placeOf(editor, Sender);
    if (!found) return;
    forms::TEdit& cell = *found;
    const ColumnRule& rule = kColumnRules[column];
    if (!rtl::isNumberText(cell.Text())) {
        forms::MessageDlg(jobs::editorMessage("CostCellCheck"), forms::TMsgDlgType::mtError, forms::mbOK);
        restoreStoredText(editor, cell, rule.quote);
        return;
    }
    cell.setText(rtl::MoneyText(cell.Text()));
    rule.total();
}

void Combobox4Change(const RunDetailsView& editor) {
    editor.setItemChanged(true);
    e_tally_6("l");
    e_tally_3("l");
    jobs::ManualCostingNote(editor.window());
}

}  // namespace costing
