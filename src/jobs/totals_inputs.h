#pragma once

#include <array>

namespace forms {
class TEdit;
}  // namespace forms
class TForm1b;

// The inputs of the job window's totals: the adjustment and discount of each quote run and of the
// job run ("Costing Details"), and the job's tax rate with "Update Prices" ("More Details"). The
// window's handlers of the same names call these.
namespace jobs {

// One adjustment or discount field and the message that refuses it when it is left and before a
// save; the table runs in the order the pre-save check tests them. Quote Run 1's adjustment is
// quiet at a save: a bad text there is replaced by "0.00" without a box.
struct TotalsInput {
    forms::TEdit* TForm1b::*field;
    const char* message;
    bool quietAtSave = false;
};
const std::array<TotalsInput, 8>& totalsInputs();

// True while the eight fields and the tax rate all read as numbers, so that the sheet can be
// totalled. A field refused when it was left keeps its text until the check before a save or close
// reports it.
bool totalsInputsReadable();

namespace form1b {

// Leaving an adjustment or discount: its digits and points, read as a number and written back as
// money text, then the sheet totals (while every other input reads as a number too). A text that
// is then no number is refused with the field's message and the focus back, the filtered text
// left in the field for the check before a save, and every total as it was.
void leaveTotalsInput(forms::TEdit& field);

// Leaving the tax rate: the same, with the tax notes at the new rate before the totals; a refusal
// is "Invalid Input for Tax Rate".
void Edit22Exit();

// "Update Prices": a rate that is no number is refused ("Invalid Input for Tax Rate", "More
// Details" in front, the focus back) with the notes as they were; otherwise the notes at the rate
// as it stands, unformatted, and the totals.
void Button10Click();

// The check before a changed sheet is saved or closed. At the first of the eight fields that is no
// number it stops on "Costing Details" with the focus in that field, after its message (Quote Run
// 1's adjustment becomes "0.00" instead), and nothing else changes. When all are numbers each is
// written back as money text and the sheet is totalled. Callers go on whatever it found.
void updtot();

}  // namespace form1b
}  // namespace jobs
