#pragma once

#include "costing/tally_frame.h"

#include <optional>
#include <string>

namespace forms {
class TStringList;
}

// What the film, plates, press set-up and wash-up rows share: a setting the item names that has
// gone from the settings is told to the user and priced as 0.00, never as another entry.
namespace costing {

// The press at the position the row's own lookup gave (-1 for none). A press in no entry gives
// nullopt, so the row prices what depends on the press as 0, after the removed-setting warning
// when `tell` is set (the paper and printing rows' wording: "Please note the X press has been
// removed ..."). A placeholder such as "Please Select..." chose no press and is never told.
std::optional<int> pressInSettings(int position, const std::string& press, bool tell);

// The price of `name` from `prices`, at the first entry of `names` equal to it; a name in no entry
// gives the removed-setting warning of `kind` ("film", "plate") and 0.
long double priceInSettings(const forms::TStringList& names, const forms::TStringList& prices, const std::string& name,
                            const std::string& kind);

}  // namespace costing
