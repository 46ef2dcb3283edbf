// The cost page: cells checked when left, costing choices, and the Total Cost passed on.
#include "windows/guided/form48.h"

#include "costing/editor_totals.h"
#include "costing/guided_cost_cells.h"
#include "costing/item_cells.h"
#include "costing/item_view.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "windows/run/form2.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

using costing::CostCells;

// Column letters become cell indexes at compile time. Column c belongs to edoff2 and columns e, f
// and g to edoff, so one costing choice leaves the other's cells as they were.
constexpr int kJobColumn = CostCells::columnIndex('c');
constexpr std::array<int, 3> kQuoteColumns = {CostCells::columnIndex('e'), CostCells::columnIndex('f'),
                                              CostCells::columnIndex('g')};
constexpr int kRowCount = static_cast<int>(CostCells::kRowKeys.size());

// The row is used as an index without a check here, so callers must stay within 0 to kRowCount -
// 1, as the loops below do.
std::string_view keyOf(int row) { return CostCells::kRowKeys[static_cast<std::size_t>(row)]; }

// The job column's cells whose changes go through the change handler of the pre-press hours:
// all but Embossing, Outwork and Total Cost.
bool sharesHourHandler(int row) {
    // Whole keys are compared, so "13" and "13b" still share the handler while "13i" does not.
    const std::string_view key = keyOf(row);
    return key != "13i" && key != "13j" && key != "14";
}

// Rows that are not computed keep whatever enabled state they had. The window can be const because
// only the cells it points to are changed.
void setComputedCellsEnabled(const TForm48& editor, int column, bool enabled) {
    for (int row = 0; row < kRowCount; ++row)
        if (CostCells::isComputedRow(row)) editor.costCellAt(column, row)->setEnabled(enabled);
}

}  // namespace

// The costing:: prefix is needed here and in CostCellCheck: without it the name would find this
// member first, not the shared function that takes a view.
void TForm48::costCellChange(forms::TObject* Sender) { costing::costCellChange(costing::GuidedView(), Sender); }

void TForm48::CostCellCheck(forms::TObject* Sender) { costing::CostCellCheck(costing::GuidedView(), Sender); }

// Every cell but Total Cost checks itself when left (Cost Price checks the mark-up of its column);
// Total Cost and the quote cells keep the change handler that wire() gave them.
void TForm48::wireCost() {
    for (int column = 0; column < static_cast<int>(CostCells::kColumns.size()); ++column)
        for (int row = 0; row < kRowCount; ++row) {
            forms::TEdit* cell = costCellAt(column, row);
            if (keyOf(row) != "14") cell->OnExit = forms::handler(this, &TForm48::CostCellCheck);
            // This assignment replaces the handler the cell already had, so the general change
            // handlers must be set before wireCost runs. Edit15Change only marks the item changed,
            // which leaves the checking of these cells to their exit.
            if (column == kJobColumn && sharesHourHandler(row))
                cell->OnChange = forms::handler(this, &TForm48::Edit15Change);
        }
    RadioButton1->OnClick = forms::handler(this, &TForm48::RadioButton1Click);
    RadioButton2->OnClick = forms::handler(this, &TForm48::RadioButton2Click);
    RadioButton3->OnClick = forms::handler(this, &TForm48::RadioButton3Click);
    RadioButton4->OnClick = forms::handler(this, &TForm48::RadioButton4Click);
    RadioButton5->OnClick = forms::handler(this, &TForm48::RadioButton5Click);
    RadioButton6->OnClick = forms::handler(this, &TForm48::RadioButton6Click);
    RadioButton7->OnClick = forms::handler(this, &TForm48::RadioButton7Click);
    RadioButton8->OnClick = forms::handler(this, &TForm48::RadioButton8Click);
}

void TForm48::edoff(bool enabled) {
    for (int column : kQuoteColumns) setComputedCellsEnabled(*this, column, enabled);
}

void TForm48::edoff2(bool enabled) { setComputedCellsEnabled(*this, kJobColumn, enabled); }

// The computed quote cells are closed on this page first, then the matching button on the run
// window is checked; RadioButton2 opens them again.
void TForm48::RadioButton1Click(forms::TObject*) {
    edoff(false);
    Form2->RadioButton1->setChecked(true);
}

void TForm48::RadioButton2Click(forms::TObject*) {
    edoff(true);
    Form2->RadioButton2->setChecked(true);
}

// The same pairing as RadioButton1 and RadioButton2, but for the job column alone.
void TForm48::RadioButton7Click(forms::TObject*) {
    edoff2(false);
    Form2->RadioButton7->setChecked(true);
}

void TForm48::RadioButton8Click(forms::TObject*) {
    edoff2(true);
    Form2->RadioButton8->setChecked(true);
}

// This button and the next three hand on their own state instead of a fixed true, and enable or
// disable no cells here.
void TForm48::RadioButton3Click(forms::TObject*) { Form2->RadioButton3->setChecked(RadioButton3->Checked()); }

void TForm48::RadioButton4Click(forms::TObject*) { Form2->RadioButton4->setChecked(RadioButton4->Checked()); }

void TForm48::RadioButton5Click(forms::TObject*) { Form2->RadioButton5->setChecked(RadioButton5->Checked()); }

void TForm48::RadioButton6Click(forms::TObject*) { Form2->RadioButton6->setChecked(RadioButton6->Checked()); }
