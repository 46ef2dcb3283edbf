#pragma once

#include <string>
#include <vector>

namespace forms {
class TListBox;
}  // namespace forms

// The order every settings list is stored in. settings.dat is written sorted, so a list reads back
// in the order the user sees afterwards.
namespace startup {

// "Without regard to case" throughout the settings store means rtl::AnsiCompareText: both names
// are folded to capitals letter by letter over the whole Windows-1252 range (a..z, à..þ, š, œ,
// ž, ÿ; ß and µ stay as they are) and the folded bytes are compared as unsigned values. So "a" and
// "A" tie, "B" sorts before "c", "é" ties with "É" and sorts after every ASCII letter, and a name
// sorts before every longer name that begins with it.
bool settingsTextLess(const std::string& a, const std::string& b);

// Number order: each name right-aligned with blanks to seven characters and then compared as
// text, so whole numbers of up to seven digits follow their value and anything else falls where
// its padded text puts it.
bool settingsNumberLess(const std::string& a, const std::string& b);

enum class SortOrder { Text, Number };

// Sorts the list box and its parallel columns together by the list's names, from row
// `firstSorted` on (rows before it keep their place). Names lose their leading and trailing blanks
// (everything up to and including " "); equal names keep their relative order, so sorting a
// sorted list changes nothing. Every column must hold as many rows as the names
// (EListError otherwise, before anything moves).
void sortSettingsList(forms::TListBox& names, const std::vector<forms::TListBox*>& columns, SortOrder order,
                      int firstSorted = 0);

}  // namespace startup
