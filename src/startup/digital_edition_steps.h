#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace forms {
class TControl;
class TForm;
}  // namespace forms

// Small moves that the Digivane relabelling repeats over many controls.
namespace startup::edition {

void moveTo(forms::TControl* control, int left, int top);

// A cost row of a costing page: its label and its key ("13g"), whose four cost cells are the
// window's Edit_e, Edit_f, Edit_g and Edit_c followed by the key.
using CostRow = std::pair<forms::TControl*, std::string>;

// The four cost cells of a row; raises an error naming a cell the window lacks.
std::vector<forms::TControl*> costCells(const forms::TForm& form, const std::string& key);

// The rows that a digital printer never costs, in the order they leave the page: film (1), plates
// (2), press set-up (3), ink (13b), wash-up (4) and numbering (7).
std::vector<CostRow> unusedCostRows(forms::TControl* film, forms::TControl* plates, forms::TControl* pressSetup,
                                    forms::TControl* ink, forms::TControl* washUp, forms::TControl* numbering);

// The costing rows that the edition has no use for leave the page: their labels are hidden, except
// "Press Setup" (row 3), which moves to Left 1000 like every cell of these rows.
void removeCostRows(const forms::TForm& form, const std::vector<CostRow>& rows);

// Stacks the rows downwards, step pixels apart: row k's label at labelTop + step * k, its cells at
// cellTop + step * k.
void stackCostRows(const forms::TForm& form, const std::vector<CostRow>& rows, int labelTop, int cellTop, int step);

}  // namespace startup::edition
