#pragma once

#include <string>
#include <vector>

// Wide-format printing and media: one quantity column of an item printed on a wide-format press,
// priced by length or area of media instead of by sheets. Every argument is the text of the item
// field named beside it; a number field that is not a number throws rtl::EConvertError.
namespace costing {

// The length of media one item takes along the roll, in millimetres: the final size's shorter
// side when the media's shorter side is at least the final size's longer side (the item lies
// across the roll), otherwise its longer side.
int itemLength(const std::string& mediaSize, const std::string& finalSize);

// One print mode of a press: its name, its costing method ("Linear Metre", "Linear Foot",
// "Square Metre" or "Square Foot") and its cost per unit of that method.
struct PrintMode {
    std::string name;
    std::string method;
    std::string cost;
};
// The named modes of a press's mode list (TForm4.ListBox6d: perfecting, cost per metre, set-up
// cost, maximum roll width, default mode, then up to twelve triples), in order; a mode with an
// empty name is left out.
std::vector<PrintMode> printModes(const std::string& modeList);

// Printing cost of one column: the set-up cost of the press plus the chosen mode's cost per
// metre, foot, square metre or square foot of the column's items with wastage. The press is the
// last entry of TForm4.ListBox6 of exactly that name (the first press when none is); the mode the
// last of its modes of that name (its first mode when none is). Refills the lists of the press's
// modes TForm1a.ListBox2 to ListBox5. "Please Select..." and a press without modes give "0.00".
std::string e_tally_6_e(const std::string& originals,  // ComboBox64
                        const std::string& press,      // ComboBox41
                        const std::string& quantity,   // ComboBox40, ComboBox42, ComboBox43 or ComboBox21
                        const std::string& wastage,    // Edit26, Edit26b, Edit26c or Edit26d
                        const std::string& printMode,  // ComboBox71
                        const std::string& mediaSize,  // ComboBox22
                        const std::string& finalSize);  // ComboBox48

// Media cost of one column: the share of a roll (TForm4.ListBox32d its cost, ListBox32c its
// length in metres, or feet under imperial settings) that the column's items take, with no
// rounding up to whole rolls. The media is the last entry of TForm4.ListBox32 of exactly that
// name, the first when none is. A roll length of 0 gives "0.00" after telling the user.
std::string e_tally_5_d(const std::string& originals,  // ComboBox64
                        const std::string& media,      // ComboBox70
                        const std::string& quantity,   // ComboBox40, ComboBox42, ComboBox43 or ComboBox21
                        const std::string& mediaSize,  // ComboBox22
                        const std::string& wastage,    // Edit26, Edit26b, Edit26c or Edit26d
                        const std::string& finalSize);  // ComboBox48

}  // namespace costing
