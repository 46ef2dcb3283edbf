/*
 * Lists the Cost Details window's grids and ties each of its default choices to the Settings
 * Details controls it draws on. Both functions read the live Form9 and Form4 at every call, so
 * those windows must exist first, and the returned pointers are of use only as long as the windows
 * last.
 */
#include "startup/cost_tables_view.h"

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

namespace startup {

std::array<forms::TStringGrid*, 13> costDetailsGrids() {
    const TForm9& f = *Form9;
    return {f.StringGrid1, f.StringGrid2, f.StringGrid3,  f.StringGrid4,  f.StringGrid5,  f.StringGrid6, f.StringGrid7,
            f.StringGrid8, f.StringGrid9, f.StringGrid10, f.StringGrid11, f.StringGrid12, f.StringGrid13};
}

std::vector<CostDetailsDefault> costDetailsDefaults() {
    const TForm4& s = *Form4;
    const TForm9& f = *Form9;
    // The list box and settings combo numbers follow no pattern, so check each row singly. Only
    // ComboBox3 starts at item 1, which leaves out the first name of ListBox20.
    return {
        {f.ComboBox1, &s.ListBox26->Items(), s.ComboBox34, 0},  {f.ComboBox2, &s.ListBox25->Items(), s.ComboBox33, 0},
        {f.ComboBox3, &s.ListBox20->Items(), s.ComboBox20, 1},  {f.ComboBox4, &s.ListBox6->Items(), s.ComboBox5, 0},
        {f.ComboBox5, &s.ListBox1->Items(), s.ComboBox10, 0},   {f.ComboBox6, &s.ListBox12->Items(), s.ComboBox12, 0},
        {f.ComboBox7, &s.ListBox28->Items(), s.ComboBox49, 0},  {f.ComboBox8, &s.ListBox4->Items(), s.ComboBox2, 0},
        {f.ComboBox9, &s.ListBox3->Items(), s.ComboBox3, 0},    {f.ComboBox10, &s.ListBox27->Items(), nullptr, 0},
        {f.ComboBox11, &s.ListBox30->Items(), s.ComboBox51, 0}, {f.ComboBox12, &s.ListBox31->Items(), s.ComboBox52, 0},
        {f.ComboBox13, &s.ListBox32->Items(), s.ComboBox54, 0},
    };
}

}  // namespace startup
