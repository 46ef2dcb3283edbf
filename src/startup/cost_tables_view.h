#pragma once

#include <array>
#include <vector>

namespace forms {
class TComboBox;
class TStringGrid;
class TStringList;
}  // namespace forms

// The Cost Details window's tables and default choices as the settings read fills them from the
// Settings Details lists. The values stay in the controls; this names them.
namespace startup {

// StringGrid1 to StringGrid13: presses, stock, envelopes, film, plate sizes, inks, packaging,
// delivery, binding processes, outwork companies, lamination rolls, custom processes and
// wide-format media.
std::array<forms::TStringGrid*, 13> costDetailsGrids();

// A default choice of the Cost Details window (ComboBox1 to ComboBox13): the settings list whose
// names it offers from item `first` on, and the Settings Details default whose text it takes
// (null: the choice keeps its own text).
struct CostDetailsDefault {
    forms::TComboBox* choice;
    const forms::TStringList* names;
    const forms::TComboBox* settingsDefault;
    int first;
};
std::vector<CostDetailsDefault> costDetailsDefaults();

}  // namespace startup
