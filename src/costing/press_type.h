#pragma once

#include <array>
#include <string>

// Presses and their printing methods, and the click rates of digital printers.
namespace costing {

// How a price finds its press by name.
enum class PressMatch {
    Spelled,      // in the press list, "Colour" read as "Color" in both texts, the last equal entry
    ChoiceLast,   // exactly, among the Run Details window's press choices: the last equal item
    ChoiceFirst,  // the same, the first equal item
};
// What a price takes when no press is equal: nothing (-1), or the first press (0), which a price
// that must have a press falls back to.
enum class NoPressEqual { NotFound, FirstPress };

// The one press lookup: the position of a press in the press list by the match, or the fallback.
int findPress(const std::string& press, NoPressEqual fallback = NoPressEqual::NotFound,
              PressMatch match = PressMatch::Spelled);
// Position of a press among the Run Details window's press choices (TForm2.ComboBox41, the press
// list in the same order) by its exact name: the last equal item, or the first with firstEqual;
// -1 when none is equal.
int pressChoice(const std::string& press, bool firstEqual = false);

// The press an item names, as the paper and printing rows find it: the last press choice of
// exactly that name, else the last press of the list equal with "Colour" read as "Color". A press
// in neither has been removed from the settings: the answer is -1, after telling the user when
// `tell` is set (never for a placeholder such as "Please Select...", which chose no press), and the
// row prices "0.00" rather than the first press.
int itemPress(const std::string& press, bool tell);

// The printing method of the press at that position, "" outside the list.
std::string PressType(int pressIndex);
bool isMechanicalPress(const std::string& printingMethod);
bool isWideFormat(const std::string& printingMethod);

// The four click-rate columns of a digital printer, split into the rates of the four run tiers,
// and the run thresholds T1 to T3.
struct ClickRates {
    std::array<long double, 4> blackWhite5{}, colour5{}, blackWhite100{}, colour100{};
    std::array<int, 3> thresholds{};
};
ClickRates clickRates(int pressIndex);
// Tier 0 to 3 of a run of `printedSheets`: up to and including T1 the first, and so on.
int clickTier(long double printedSheets, const ClickRates& rates);

// The click rate per printed side of a run: the press found by findPress with the first press when
// none is equal, the tier of the printed sheets, the colour or black and white rates, and the
// coverage interpolated between 5% and 100%.
long double ClickRateTier(const std::string& press, long double printedSheets, const std::string& colourOption,
                          int coverage);

// One quantity column of a digital item.
struct DigitalRun {
    std::string quantity;      // ComboBox40, ComboBox42, ComboBox43 or ComboBox21
    std::string wastage;       // Edit26, Edit26b, Edit26c or Edit26d
    std::string originals;     // ComboBox64
    std::string noOut;         // ComboBox49
    std::string description;   // ComboBox1
    std::string sides;         // ComboBox5
    std::string colourOption;  // ComboBox56
    int coverage = 0;          // SpinEdit1
    long double leavesPerItem = 1;
};
// The printing cost of the run as money text: item sheets x sides x rate / no. out. A no. out of
// 0 gives "0.00" after telling the user.
std::string clickRunCost(const std::string& press, const DigitalRun& run);

}  // namespace costing
