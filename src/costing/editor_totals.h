#pragma once

namespace forms {
class TObject;
}  // namespace forms

// The totals of the item open in the item editors and the change rules of both editors' cost
// cells. The Run Details window holds the open item; the guided editor's cost page mirrors it.
namespace costing {

// Cost Price and Total Cost of column e, f, g or c (estr1 to estr4; estr all four) from the
// column's cells of the Run Details window, mirrored to the guided editor. A column whose
// quantity reads exactly "0" is zeroed first.
void estr();
void estr1();
void estr2();
void estr3();
void estr4();

class RunDetailsView;
class GuidedView;

// A run column's slot kind and its total, in the order of CostCells::kColumns; both editors' cost
// pages total a column through it.
struct ColumnRule {
    bool quote;
    void (*total)();
};
inline constexpr ColumnRule kColumnRules[] = {{true, &estr1}, {true, &estr2}, {true, &estr3}, {false, &estr4}};

// A cost cell of the Run Details window changed: a Total Cost cell goes to the run's "Price:"
// edit, the others mark the item changed (Pre-Press also reaches its guided twin).
void costCellChange(const RunDetailsView& editor, forms::TObject* Sender);
// A cost cell of the guided editor changed, typed or copied from the Run Details window: a Total
// Cost goes to that window's cell and "Price:" edit, and the Additional Costs, Markup % and Cost
// Price cells and the job column's cells but Embossing and Outwork mark the item changed. Nothing
// is checked here: the cells check themselves when left (costing/guided_cost_cells.h).
void costCellChange(const GuidedView& editor, forms::TObject* Sender);

}  // namespace costing
