#pragma once

#include <string>

namespace startup {

// A job date such as "05 March 2024" rewritten in the settings' date format: "Day Month Year",
// "Month Day Year" or "Year Month Day", joined by single blanks. The text is read as three words
// (before the first blank, between the first and second, the rest); the day is a word of two
// characters or failing that of one, the year a word of four starting "20", the month an English
// month name, later words overriding earlier ones. A date missing its day, month or year, or a
// format that is none of the three, is returned unchanged.
std::string reorderDate(const std::string& date, const std::string& format);

}  // namespace startup
