#include "startup/settings_file_sections.h"

#include "forms/std_controls.h"
#include "rtl/text.h"
#include "windows/settings/form4.h"

namespace startup {

std::vector<ListSection> listSections() {
    TForm4& f = *Form4;
    using enum SortOrder;
    using enum NameRule;
    return {
        {1,
         f.ListBox4,
         {f.ListBox4, f.ListBox4a, f.ListBox4b, f.ListBox4c, f.ListBox4d, f.ListBox4e, f.ListBox4f, f.ListBox4g,
          f.ListBox4h, f.ListBox4i, f.ListBox4j, f.ListBox4k, f.ListBox4l},
         {f.ListBox4a, f.ListBox4b, f.ListBox4c, f.ListBox4d, f.ListBox4e, f.ListBox4f, f.ListBox4g, f.ListBox4h,
          f.ListBox4i, f.ListBox4j, f.ListBox4k, f.ListBox4l},
         {f.ComboBox2},
         Text,
         Stored,
         0},
        {2, f.ListBox3, {f.ListBox3, f.ListBox3a}, {f.ListBox3a}, {f.ComboBox3}, Text, Stored, 0},
        {3, f.ListBox5, {f.ListBox5}, {}, {f.ComboBox4}, Text, Stored, 0},
        {4,
         f.ListBox6,
         {f.ListBox6, f.ListBox6b, f.ListBox6c, f.ListBox6a, f.ListBox6d, f.ListBox6e, f.ListBox6f, f.ListBox6g,
          f.ListBox6h, f.ListBox6i, f.ListBox6j, f.ListBox6k, f.ListBox6l},
         {f.ListBox6a, f.ListBox6b, f.ListBox6c, f.ListBox6d, f.ListBox6e, f.ListBox6f, f.ListBox6g, f.ListBox6h,
          f.ListBox6i, f.ListBox6j, f.ListBox6k, f.ListBox6l},
         {f.ComboBox5},
         Text,
         Stored,
         0},
        {5,
         f.ListBox25,
         {f.ListBox25b, f.ListBox25a, f.ListBox25c},
         {f.ListBox25a, f.ListBox25b, f.ListBox25c},
         {f.ComboBox33},
         Text,
         Film,
         0},
        {6,
         f.ListBox26,
         {f.ListBox26a, f.ListBox26b, f.ListBox26d},
         {f.ListBox26a, f.ListBox26b, f.ListBox26d},
         {f.ComboBox34},
         Text,
         PlateSize,
         0},
        {7, f.ListBox2, {f.ListBox2}, {}, {f.ComboBox6}, Text, Stored, 0},
        {8, f.ListBox7, {f.ListBox7}, {}, {f.ComboBox7}, Text, Stored, 0},
        {9, f.ListBox8, {f.ListBox8}, {}, {f.ComboBox8}, Number, Stored, 0},
        {10, f.ListBox9, {f.ListBox9}, {}, {f.ComboBox9}, Number, Stored, 0},
        {11,
         f.ListBox1,
         {f.ListBox1a, f.ListBox1b, f.ListBox1c, f.ListBox1d, f.ListBox1e},
         {f.ListBox1a, f.ListBox1b, f.ListBox1c, f.ListBox1d, f.ListBox1e},
         {f.ComboBox10},
         Text,
         Stock,
         0},
        {12, f.ListBox10, {f.ListBox10}, {}, {f.ComboBox25}, Text, Stored, 0},
        {13, f.ListBox11, {f.ListBox11}, {}, {f.ComboBox11, f.ComboBox27}, Text, Stored, 0},
        {14,
         f.ListBox12,
         {f.ListBox12a, f.ListBox12b, f.ListBox12c, f.ListBox12d, f.ListBox12e},
         {f.ListBox12a, f.ListBox12b, f.ListBox12c, f.ListBox12d, f.ListBox12e},
         {f.ComboBox12},
         Text,
         Envelope,
         0},
        {15, f.ListBox14, {f.ListBox14}, {}, {f.ComboBox13, f.ComboBox28}, Text, Stored, 0},
        {16, f.ListBox19, {f.ListBox19}, {}, {f.ComboBox16}, Text, Stored, 0},
        {17, f.ListBox18, {f.ListBox18}, {}, {f.ComboBox17, f.ComboBox1, f.ComboBox26}, Text, Stored, 0},
        {18, f.ListBox17, {f.ListBox17}, {}, {f.ComboBox18}, Text, Stored, 0},
        {19, f.ListBox16, {f.ListBox16}, {}, {f.ComboBox19}, Text, Stored, 0},
        {20, f.ListBox20, {f.ListBox20, f.ListBox20a}, {f.ListBox20a}, {f.ComboBox20}, Text, Stored, 1},
        {21, f.ListBox21, {f.ListBox21}, {}, {f.ComboBox21}, Text, Stored, 0},
        {22, f.ListBox22, {f.ListBox22}, {}, {f.ComboBox22}, Text, Stored, 0},
        {23, f.ListBox23, {f.ListBox23}, {}, {f.ComboBox23}, Number, Stored, 0},
        {24,
         f.ListBox27,
         {f.ListBox27, f.ListBox27a, f.ListBox27b, f.ListBox27c, f.ListBox27d},
         {f.ListBox27a, f.ListBox27b, f.ListBox27c, f.ListBox27d},
         {f.ComboBox48},
         Text,
         Stored,
         0},
        {25,
         f.ListBox28,
         {f.ListBox28, f.ListBox28a, f.ListBox28b},
         {f.ListBox28a, f.ListBox28b},
         {f.ComboBox49},
         Text,
         Stored,
         0},
        {26,
         f.ListBox30,
         {f.ListBox30, f.ListBox30a, f.ListBox30b, f.ListBox30c, f.ListBox30d, f.ListBox30e},
         {f.ListBox30a, f.ListBox30b, f.ListBox30c, f.ListBox30d, f.ListBox30e},
         {f.ComboBox51},
         Text,
         Stored,
         0},
        {27, f.ListBox24, {f.ListBox24}, {}, {f.ComboBox24}, Text, Stored, 0},
        {28, f.ListBox13, {f.ListBox13}, {}, {f.ComboBox14}, Text, Stored, 0},
        {29, f.ListBox15, {f.ListBox15}, {}, {f.ComboBox15}, Text, Stored, 0},
    };
}

std::string filmTypeShown(const std::string& filmType) {
    return rtl::StringReplaceAll(filmType, "computer", "Computer");
}

std::string rebuiltName(NameRule rule, const std::vector<std::string>& stored) {
    switch (rule) {
        case NameRule::Film:
            return filmTypeShown(stored[1]) + " " + stored[0];
        case NameRule::PlateSize:
            return stored[2] == "Yes" ? stored[0] + " CTP" : stored[0];
        case NameRule::Stock:
            return stored[0] + " " + stored[4] + "gsm " + stored[2];
        case NameRule::Envelope:
            return stored[0] + " " + stored[3] + " " + stored[2];
        case NameRule::Stored:
            break;
    }
    return stored[0];
}

}  // namespace startup
