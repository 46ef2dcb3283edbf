#pragma once

#include <string>
#include <vector>

// The Cost Details grids and default combos as views of the Settings Details lists.
namespace startup {

// Rebuilds the thirteen grids of TForm9 from the lists of TForm4: row 0 the headers, then one row
// per item (the ink grid without the list's hidden "N.A." item), the row count the items plus
// one, the header row fixed while there is an item row. The thirteen default combos get the
// list's names as items and their twin's text on TForm4 as text; the outwork combo ComboBox10
// keeps its text, since its twin ComboBox48 always reads "N.A." after a read and the stored
// default goes to ComboBox10 alone.
//
// Call it once the whole settings read is done (costs.dat and settings.dat), so that every list,
// the measurement system and the shipping method hold this read's values: the outwork grid's
// destination column follows the shipping method that the same read found.
void buildCostTables();

// A click-rate text r1|r2|r3|r4|T as the press grid shows it: cut before its fourth "|" when that
// bar comes before the last character, else whole.
std::string clickRateShown(const std::string& tier);

// A click-rate text as the press dialog writes it into the grid: its first rate alone when the four
// rates are the same text, else the four joined by "|" (no limit).
std::string clickRateGroup(const std::string& tier);

// Who writes a press row. The settings read shows a wide-format printer as "Wide Format" and cuts
// each rate text before its limit (clickRateShown). The press dialog's OK writes the printing
// method as stored, the rate groups as clickRateGroup does, and a mechanical press in the standard
// layout in either edition.
enum class PressRowForm { SettingsRead, PressDialog };

// The cells of press i in the press grid, in the layout of the edition.
std::vector<std::string> pressGridRow(int i, bool digitalEdition, PressRowForm form = PressRowForm::SettingsRead);

// The cells of outwork company i in the outwork grid under the current shipping method.
std::vector<std::string> outworkGridRow(int i);

}  // namespace startup
