#include "startup/settings_file_singles.h"

#include "forms/std_controls.h"
#include "windows/settings/form4.h"

namespace startup {

std::vector<forms::TControl*> variableLengthsFirst() {
    TForm4& f = *Form4;
    return {f.Edit10, f.Edit11, f.Edit12, f.Edit13, f.Edit14, f.Edit15, f.Edit16, f.Edit17, f.Edit18,
            f.Edit19, f.Edit20, f.Edit21, f.Edit22, f.Edit23, f.Edit24, f.Edit25, f.Edit26, f.Edit27,
            f.Edit28, f.Edit29, f.Edit30, f.Edit31, f.Edit32, f.Edit33, f.Edit20, f.Edit34, f.Edit35,
            f.Edit36, f.Edit37, f.Edit38, f.Edit39, f.Edit40, f.Edit41, f.Edit42, f.Edit43};
}

std::vector<forms::TControl*> variableLengthsSecond() {
    TForm4& f = *Form4;
    return {f.Edit142, f.Edit143, f.Edit144, f.Edit145, f.Edit146, f.Edit147, f.Edit148, f.Edit149,
            f.Edit150, f.Edit151, f.Edit152, f.Edit153, f.Edit154, f.Edit155, f.Edit156, f.Edit157};
}

std::vector<forms::TControl*> shippingControls() {
    TForm4& f = *Form4;
    return {f.Label102,   f.Label103,   f.Label104,   f.Label105,   f.Label106,   f.Label108,   f.Label109,
            f.Label110,   f.Label111,   f.Label112,   f.Label117,   f.Label118,   f.Label119,   f.Label120,
            f.Label121,   f.Label122,   f.Label123,   f.Label124,   f.Label125,   f.Label126,   f.Label127,
            f.Label128,   f.Label129,   f.Label130,   f.Label131,   f.Label132,   f.Label133,   f.Label134,
            f.ComboBox36, f.ComboBox37, f.ComboBox38, f.ComboBox39, f.ComboBox40, f.ComboBox41, f.ComboBox42,
            f.ComboBox43, f.ComboBox44, f.ComboBox45, f.ComboBox35};
}

std::vector<forms::TControl*> companyControls() {
    TForm4& f = *Form4;
    return {f.Edit158, f.Edit160, f.Edit161, f.Edit162, f.Edit163, f.Edit168,
            f.Edit164, f.Edit165, f.Edit166, f.Edit167, f.Edit169};
}

std::vector<forms::TListBox*> mediaColumns() {
    TForm4& f = *Form4;
    return {f.ListBox32a, f.ListBox32b, f.ListBox32c, f.ListBox32d, f.ListBox32e};
}

std::string mediaDisplayName(const std::string& type, const std::string& width, const std::string& length,
                             bool metric) {
    if (metric) return type + ", " + width + "mm x " + length + "m";
    return type + ", " + width + "\" x " + length + "'";
}

std::array<std::vector<std::string>, 2> defaultMedia(bool metric) {
    if (metric) return {{{"Vinyl", "1200", "50", "329.00", "200"}, {"Vinyl", "1800", "50", "349.00", "250"}}};
    return {{{"Vinyl", "48", "10", "329.00", "200"}, {"Vinyl", "60", "100", "349.00", "250"}}};
}

}  // namespace startup
