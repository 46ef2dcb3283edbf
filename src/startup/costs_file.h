#pragma once

#include <string>
#include <vector>

namespace forms {
class TControl;
}  // namespace forms

// costs.dat: the shop's single cost rates, one money text a line, 118 lines with CR LF ends. Lines
// 1 to 20 and 111 to 118 belong to the Cost Details window; lines 21 to 110 are the shipping price
// table of the Settings Details window, destination r and band c on line 21 + 9(r-1) + (c-1) in
// its Edit(47 + 9(r-1) + (c-1)). Line 114 repeats line 113 and is ignored on reading.
namespace startup {

constexpr int kCostsFileLines = 118;

// The control of each line: element i holds line i + 1.
std::vector<forms::TControl*> costsFileControls();

// Reads the costs file at path into the controls. Lines 1 to 113 must be numbers (a missing or
// blank line is not) and show as money text; line 114 is skipped; lines 115 and 116 go in as
// stored, and an empty line 115 gives "8.00" and "1.50" for both; a blank or missing line 117 or
// 118 gives "0.00". A bad line throws EConvertError with the controls read so far filled; a
// missing file throws EInOutError.
void readCostsFile(const std::string& path);

// The 118 lines that the writer stores: each control's text as money text. Throws EConvertError
// at the first control that does not hold a number.
std::vector<std::string> costsFileLines();

// The costs write: DataFolder + "costs.bak" becomes a copy of costs.dat up to any Ctrl-Z, then
// costs.dat is rewritten from the controls, then the costs web export. Every cost is converted
// before any file is touched, so a control without a number, or a missing costs.dat, leaves
// costs.dat, costs.bak and the export as they were. Each file is replaced atomically.
void costsettingswrite();

}  // namespace startup
