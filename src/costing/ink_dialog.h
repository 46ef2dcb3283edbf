#pragma once

#include <array>
#include <optional>
#include <string>

namespace costing {
class ItemTexts;
}

// The estimates and checks of the ink details dialog, on the item open in the Run Details window.
namespace costing {

// What the dialog estimates: one predefined colour, or a mixture of four colours with their
// percentages. A colour that is no entry of the ink list is passed as "N.A." (price 0). Coverage is
// a whole percent.
struct InkDialogInk {
    bool mixture = false;
    std::string colour;
    std::array<std::string, 4> mixColours{"N.A.", "N.A.", "N.A.", "N.A."};
    std::array<std::string, 4> mixPercents{"0.0", "0.0", "0.0", "0.0"};
    int coverage = 0;
};

// The estimate of every run as the ink usage calculation makes it after OK, in the dialog's order
// of writing: quote runs 1 to 3, then the job run. A no. out or coverage area of 0, or a text that
// does not convert, is told to the user in one error box and gives nullopt: the dialog keeps the
// costs it shows.
std::optional<std::array<std::string, 4>> inkDialogEstimates(const InkDialogInk& ink, const ItemTexts& item);

// The mixture's percentages add up to 100: the sum is compared at six decimals, so that splits
// such as 33.4, 33.3, 33.3 pass although their binary sum is not exactly 100.
bool mixTotalIsHundred(const std::array<long double, 4>& percents);

// The method code the dialog writes: the method digit 1 to 5, plus 10 for "Easy Mix" (mixing 1)
// or 20 for "Hard Mix" (mixing 2).
std::string inkMethodCodeText(int method, int mixing);

}  // namespace costing
