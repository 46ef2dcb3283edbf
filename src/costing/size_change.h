#pragma once

// The two size boxes of the Run Details window's "Stock" page: the size of sheet or media through
// the press (TForm2.ComboBox22) and the final product size (TForm2.ComboBox48). Their change
// handlers run on every keystroke; each checks the bleed margins and its box's text, marks the
// item changed, works out the automatic quantities and re-prices the paper, printing and
// guillotining rows of the open item. The first failed check shows its error box and ends the run.
namespace costing {

enum class SizeBox { SheetThroughPress, FinalProduct };

void sizeChange(SizeBox box);

// The four bleed margins of the "Stock" page, left, right, top and bottom: the first that is not a
// number is shown on its page with the focus in it and its error box ("Invalid Input for Left
// Bleed Margin"...), and the answer is false.
bool bleedMarginsValid();

}  // namespace costing
