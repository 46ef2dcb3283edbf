#pragma once

#include <array>
#include <string>
#include <vector>

namespace forms {
class TControl;
class TListBox;
}  // namespace forms

// The single settings of settings.dat sections 30 to 40 that stand in runs, in file order, and
// the rules of the wide-format media list.
namespace startup {

// Section 33 after its first five values: the variable lengths Edit10 to Edit33, Edit20 a second
// time, then Edit34 to Edit43.
std::vector<forms::TControl*> variableLengthsFirst();
// Section 36: the variable lengths Edit142 to Edit157.
std::vector<forms::TControl*> variableLengthsSecond();
// Section 35 before its "#": the ten destination names, the nine cost and nine weight thresholds,
// the ten "Include Tax" choices and the shipping method.
std::vector<forms::TControl*> shippingControls();
// Section 39 before its first "#": the company details in the order of the fields on screen.
std::vector<forms::TControl*> companyControls();
// Section 40: media type, roll width, roll length, cost of roll and density.
std::vector<forms::TListBox*> mediaColumns();

// "Vinyl, 1200mm x 50m" under metric units, "Vinyl, 48\" x 10'" under imperial ones.
std::string mediaDisplayName(const std::string& type, const std::string& width, const std::string& length, bool metric);
// The two media a file without any gets: type, width, length, cost of roll, density.
std::array<std::vector<std::string>, 2> defaultMedia(bool metric);

}  // namespace startup
