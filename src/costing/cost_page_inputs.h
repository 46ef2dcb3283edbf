#pragma once

#include <array>
#include <string_view>

namespace forms {
class TObject;
}  // namespace forms

// What the Run Details window's own inputs do to the open item's cost page: a cost cell typed and
// left, and an ink's colour name changed on the "Ink" page.
namespace costing {

class RunDetailsView;

// The rows whose cells, in all four run columns, take CostCellCheck when the user leaves them:
// the typed additional costs and mark-up, the rows only typed under manual costing, and
// Lamination. Every row of costing::CostCells may join; the check itself knows no row.
inline constexpr std::array<std::string_view, 11> kCheckedCostRows = {"13g", "13b", "13e", "13i", "13c", "15",
                                                                      "13d", "13j", "13a", "13h", "14m"};

// The cost cell `Sender` of the Run Details window was left. A number (rtl::isNumberText: one that
// converts, so an overflow such as "1e5000" is refused like a non-number) is
// rewritten as MoneyText and its column re-totalled (estr1 to estr4); anything else is refused
// with an error box and the cell gets back the open slot's stored text of the same field (the
// slot whose title of the column's kind is the window's caption; with none, the typed text
// stays) and nothing is totalled. The check never holds the focus: the user's move goes on.
void CostCellCheck(const RunDetailsView& editor, forms::TObject* Sender);

// An ink's colour name changed, by whoever wrote it: the item is changed, the Printing and Press
// Setup rows are re-priced in mode "l", and the manual-costing note shows while the window is the
// active form.
void Combobox4Change(const RunDetailsView& editor);

}  // namespace costing
