#pragma once

#include <string>

namespace forms {
class TObject;
}  // namespace forms

// The guided editor's cost page as the user types into it. Every value the page accepts or puts
// back goes into the same-named cell of the Run Details window at once, since only that window's
// cells are stored with the item; the column totals are that window's (estr1 to estr4).
namespace costing {

class GuidedView;

// The number test of the guided cost page: rtl::IsStrictNumber, and also a point with no digits on
// either side (after optional blanks and a sign, before an optional exponent), which counts as 0:
// ".", "-.", "+." and ".E3" are all 0. On true, `value` holds the number; a text that passes the
// test but overflows the float range is no number.
bool guidedCostNumber(const std::string& text, long double& value);

// The user left a cost cell of the guided editor (`Sender`). A number becomes MoneyText in the
// cell and its twin, and the cell's column is totalled. Anything else shows the error box
// "Invalid Input" and puts back the open slot's stored text of the cell's own field (the quote
// slot for columns e, f and g, the job slot for c, the one whose title is the editor's caption;
// with none, the typed text stays), unformatted, in the cell and its twin; nothing is totalled
// and the focus goes where the user moved it. Leaving a Cost Price cell checks the mark-up cell
// of its column; leaving an Additional Costs cell also brings the column's Total Cost back from
// the twin in both cases. Other controls are ignored.
void CostCellCheck(const GuidedView& editor, forms::TObject* Sender);

}  // namespace costing
