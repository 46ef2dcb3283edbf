#pragma once

#include "jobs/sheet_view.h"

#include <array>
#include <string>

namespace forms {
class TEdit;
}  // namespace forms

// The inputs of the job window's totals: the adjustment and discount of each quote run and of the
// job run ("Costing Details"), and the job's tax rate ("More Details").
namespace jobs {

// One adjustment or discount field and the name its refusals give it, when it is left
// (numberRefusal) and before a save ("Invalid Input for " + name); the table runs in the order the
// pre-save check tests them. Quote Run 1's adjustment is quiet at a save: a bad text there is
// replaced by "0.00" without a box.
struct TotalsInput {
    int column;
    forms::TEdit* SheetColumn::*field;
    const char* name;
    bool quietAtSave = false;

    forms::TEdit& edit() const { return *(SheetView::column(column).*field); }
    std::string message() const { return std::string("Invalid Input for ") + name; }
};
const std::array<TotalsInput, 8>& totalsInputs();

// The strict number syntax, and a value that does not overflow.
bool readsAsNumber(const std::string& text);

// True while the eight fields and the tax rate all read as numbers, so that the sheet can be
// totalled. A field refused when it was left keeps its text until the check before a save or close
// reports it.
bool totalsInputsReadable();

// The check before a changed sheet is saved or closed. At the first of the eight fields that is no
// number it stops on "Costing Details" with the focus in that field, after its message (Quote Run
// 1's adjustment becomes "0.00" instead), and nothing else changes. When all are numbers each is
// written back as money text and the sheet is totalled. Callers go on whatever it found.
void updtot();

}  // namespace jobs
