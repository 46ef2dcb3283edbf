#include "windows/main/form1.h"

#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Preset = std::pair<const char*, const char*>;

// The values that mean "none" for a new item's special requirements and finishing. Written into
// both item editors: the guided editor shows them, the Run Details window is what OK stores.
const std::vector<Preset>& specialRequirementPresets() {
    static const std::vector<Preset> kPresets = {
        {"Edit1", ""},  {"ComboBox11", "No"}, {"Edit5", ""}, {"ComboBox55", "No"},
        {"Edit27", ""}, {"ComboBox8", "No"},  {"Edit4", ""}, {"Edit7", ""},
    };
    return kPresets;
}

const std::vector<Preset>& finishingPresets() {
    static const std::vector<Preset> kPresets = {
        {"ComboBox26", "No"}, {"Edit6", ""},        {"ComboBox61", "N.A."}, {"ComboBox58", "N.A."}, {"ComboBox25", "1"},
        {"ComboBox12", "No"}, {"ComboBox30", "No"}, {"ComboBox13", "No"},   {"Edit13", "0.00"},     {"Edit14", "0.00"},
        {"ComboBox14", "No"}, {"Edit12", ""},       {"ComboBox15", "No"},
    };
    return kPresets;
}

forms::TControl* named(forms::TForm& form, const std::string& name) {
    auto* c = dynamic_cast<forms::TControl*>(form.FindComponent(name));
    if (!c) throw std::logic_error(form.Name() + " has no control " + name);
    return c;
}

void write(forms::TForm& form, const std::vector<Preset>& presets) {
    for (const auto& [name, value] : presets) named(form, name)->setText(value);
}

void untick(forms::TForm& form, std::initializer_list<const char*> names) {
    for (const char* name : names) dynamic_cast<forms::TCheckBox&>(*named(form, name)).setChecked(false);
}

}  // namespace

// The drill bit size (ComboBox27) and the hidden "Set Off" box (Toggle7) keep their values, and
// nothing of the Run Details window is enabled or disabled here: the guided editor's two questions
// govern its own groups from now on.
void TForm1::presets48() {
    TForm48& g = *Form48;
    g.space->setText("No");
    write(g, specialRequirementPresets());
    g.ComboBox59->setText("0");
    write(*Form2, specialRequirementPresets());
    forms::setEnabled({g.GroupBox1, g.Label304,   g.Edit1,      g.Label305, g.ComboBox11, g.Label21,   g.Edit5,
                       g.Label306,  g.ComboBox55, g.Label117,   g.Edit27,   g.Label23,    g.ComboBox8, g.Label27,
                       g.Edit4,     g.Label149,   g.ComboBox59, g.Label31,  g.Edit7,      g.Label159,  g.Label161},
                      false);

    g.spad->setText("No");
    write(g, finishingPresets());
    untick(g, {"Toggle1", "Toggle2"});
    write(*Form2, finishingPresets());
    untick(*Form2, {"Toggle1", "Toggle2"});
    forms::setEnabled({g.GroupBox3, g.Label315,   g.ComboBox26, g.Label36,    g.ComboBox27, g.Label37,    g.Edit6,
                       g.Label44,   g.ComboBox61, g.Label316,   g.ComboBox58, g.Label45,    g.ComboBox25, g.Label317,
                       g.Label318,  g.ComboBox12, g.Label319,   g.ComboBox30, g.Label320,   g.ComboBox13, g.Label237,
                       g.Edit13,    g.Label238,   g.Edit14,     g.Label321,   g.ComboBox14, g.Label200,   g.Edit12,
                       g.Label322,  g.ComboBox15, g.GroupBox4,  g.Toggle1,    g.Toggle2,    g.Label323,   g.Label170},
                      false);

    untick(*Form2, {"Toggle3", "Toggle4", "Toggle5", "Toggle6", "Toggle8", "Toggle9"});
    untick(g, {"Toggle3", "Toggle4", "Toggle5", "Toggle6", "Toggle8", "Toggle9"});
}
