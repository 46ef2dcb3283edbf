#pragma once

#include <string>

// Size texts: a display name, then width "x" height and the unit, "mm" or the inch mark ("),
// as in "A4 (210x297mm)" or "Legal (8½x14")". The unit comes from the text itself, never from the
// measurement-system setting. The readers are pure: they read no control, setting or file.
namespace costing {

// Width and height in whole millimetres, truncated toward zero (inches times 25.4 first). A
// text without a unit mark reads as 0. A run of size characters that is not a number after the
// fraction signs are spelled out (8.5½) throws rtl::EConvertError.
int getmmsizex(const std::string& size);
int getmmsizey(const std::string& size);

// Width and height in inches as display texts. An inch text gives its own characters, fraction
// signs included ("8½"), or "" when it holds no number; a millimetre text gives whole inches
// ("8" for 210 mm); a text without a unit gives "0".
std::string getinchsizex(const std::string& size);
std::string getinchsizey(const std::string& size);

// Inches to millimetres, exact for every quarter inch: a multiple of 5 inches is a whole number
// of millimetres (5 inches are 127), never one less after truncation.
long double inchesToMm(long double inches);
// Truncated toward zero to whole millimetres, held within plus or minus 1,000,000,000.
int wholeMillimetres(long double millimetres);

// The text test that a typed size passes before the size handlers use it: an "x" that is not the
// first character, the text ends with its unit (and ")" when it has brackets), the brackets come
// as a pair, and the two numbers around the first "x" read as numbers.
bool isSizeText(const std::string& size);

}  // namespace costing
