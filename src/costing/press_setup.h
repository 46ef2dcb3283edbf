#pragma once

#include <array>
#include <functional>
#include <string>

// The press set-up of an item and the default impressions per hour of a new sheet.
namespace costing {

// The texts of one item that its press set-up reads: the open editor's controls or the stored
// slot's fields of the same names. Inks 1 to 6 are side 1, 7 to 12 side 2.
struct PressSetupInputs {
    std::string originals;       // ComboBox64, a whole number
    std::string press;           // ComboBox41
    std::array<std::string, 12> inkNames;  // Combobox4, 16, 17, 18, Edit76, 77, Combobox36 to 39, Edit78, 79
    std::string newPlates;       // ComboBox35
    std::string existingPlates;  // ComboBox47
    std::string sides;           // ComboBox5
    std::array<std::string, 12> inkMethods;  // Ink1_15 to Ink12_15
    std::string printingMethod;  // ComboBox29
};

// The controls of the Run Details window's inks, in ink order.
const std::array<const char*, 12>& inkNameFields();
// The inputs read by control or slot field name, so the open editor and a stored slot give them
// alike.
PressSetupInputs pressSetupInputs(const std::function<std::string(const std::string& field)>& text);
// The inputs as the Run Details window holds them now.
PressSetupInputs pressSetupFromRunDetails();

// Originals x ((new + existing plates) x make-ready of the press + the mixing charge), as money
// text. The make-ready (TForm4.ListBox6h) is that of the first press choice of exactly that name,
// or of the first press; each named ink of a counted row adds TForm9.Edit24 for an easy mix
// (method 11 to 14) or TForm9.Edit10 for a hard mix (21 to 24). Side 2 counts only for a
// double-sided item printed other than "Sheetwork". A text that is not a number throws
// rtl::EConvertError.
std::string e_tally_3_c(const PressSetupInputs& item);
// The same cost with the make-ready of one plate already found.
std::string pressSetupCost(const PressSetupInputs& item, long double makeReady);

// The impressions per hour a new item starts from: the lower of the press speed
// (TForm4.ListBox6a, the first press's when the name is none of the list) and the stock or
// envelope speed (ListBox1d or ListBox12e, the first entry's when none is named so), the stock's
// on a tie, as its text; an empty speed counts as "0". A speed that is not a number throws
// rtl::EConvertError.
std::string defaultImpressions(const std::string& press, const std::string& description, const std::string& stock,
                               const std::string& envelope);
// The impressions an item on a newly chosen mechanical press keeps: the text as it stands while it
// reads as a number above 0, else defaultImpressions. A press's running time is priced at
// nothing only where the user typed 0 for that press, never because an item came from a printer.
std::string impressionsForMechanicalPress(const std::string& impressions, const std::string& press,
                                          const std::string& description, const std::string& stock,
                                          const std::string& envelope);
// defaultImpressions of each of the twelve slots, from the slot's own press, description, stock
// and envelope, written into its Edit158. Nothing is written when a speed is not a number.
void set_imp();

}  // namespace costing
