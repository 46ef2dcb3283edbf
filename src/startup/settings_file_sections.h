#pragma once

#include "startup/settings_file_sort.h"

#include <string>
#include <vector>

namespace forms {
class TComboBox;
class TListBox;
}  // namespace forms

// The settings lists of settings.dat sections 1 to 29, as the Settings Details window holds them.
namespace startup {

// How a section names an item whose name is not stored: film "type size" (every "computer" in the
// type written "Computer"), plate size "size" or "size CTP", stock "description gsmgsm size",
// envelope "size seal window".
enum class NameRule { Stored, Film, PlateSize, Stock, Envelope };

struct ListSection {
    int number;
    forms::TListBox* names;
    // The columns each item is stored as, one line each in this order; `names` itself where the
    // name is stored.
    std::vector<forms::TListBox*> stored;
    // Every parallel column, kept in step with the names by the sort.
    std::vector<forms::TListBox*> columns;
    // The default lines in file order, each the text of its combo (section 13's first default is
    // always "1"). Each default combo also offers the list's names.
    std::vector<forms::TComboBox*> defaults;
    SortOrder order;
    NameRule nameRule;
    // Rows before this one are fixed and never stored (the ink list's "N.A.").
    int firstStoredRow;
};

// Sections 1 to 29 of the Settings Details window Form4, in file order.
std::vector<ListSection> listSections();

// The item's name from its stored values (in the section's stored order).
std::string rebuiltName(NameRule rule, const std::vector<std::string>& stored);

// "computer" written "Computer" wherever it stands, as film names and the film default show it.
std::string filmTypeShown(const std::string& filmType);

}  // namespace startup
