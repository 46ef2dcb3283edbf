// The field handlers of the Run Details window wired to their controls: the checked fields by
// their rows (form2_fields_table.cpp) and the fields that only mark the item changed.
#include "windows/run/form2_fields.h"
#include "forms/com_controls.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "windows/run/form2.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The change event of an edit, combo box, scroll bar or page control.
forms::TNotifyEvent& changeEvent(forms::TControl& control) {
    if (auto* c = dynamic_cast<forms::TComboBox*>(&control)) return c->OnChange;
    if (auto* c = dynamic_cast<forms::TCustomEdit*>(&control)) return c->OnChange;
    if (auto* c = dynamic_cast<forms::TScrollBar*>(&control)) return c->OnChange;
    if (auto* c = dynamic_cast<forms::TPageControl*>(&control)) return c->OnChange;
    throw std::logic_error(control.Name() + " has no change event");
}

// Fields and choices whose change only marks the item changed: their values are priced at the
// next re-pricing, or not at all. The rows keep the handlers' own names; the cost cells have a
// change handler of their own, and "Set Off" (Toggle7) has none.
struct FlagOnly {
    std::string_view handler;
    std::initializer_list<std::string_view> controls;
};
const FlagOnly kFlagOnly[] = {
    {"Edit15Change", {"Edit15", "Edit1", "Edit5", "Edit27", "Edit3"}},
    {"Edit16Change", {"Edit16"}},
    {"Edit17Change", {"Edit17"}},
    {"Edit18Change", {"Edit18"}},
    {"Edit4Change", {"Edit4"}},
    {"Edit7Change", {"Edit7"}},
    {"Edit8Change", {"Edit8"}},
    {"Edit26Change", {"Edit26", "Edit26b", "Edit26c", "Edit26d"}},
    {"ComboBox32Change", {"ComboBox32"}},
    {"ComboBox33Change", {"ComboBox33"}},
    {"ComboBox34Change", {"ComboBox34"}},
    {"Edit6Change", {"Edit6"}},
    {"Edit12Change", {"Edit12"}},
    {"Edit13Change", {"Edit13"}},
    {"Edit14Change", {"Edit14"}},
    {"Edit19Change", {"Edit19"}},
    {"ComboBox65Change", {"ComboBox65"}},
    {"ComboBox66Change", {"ComboBox66"}},
    {"ComboBox67Change", {"ComboBox67"}},
    {"ComboBox68Change", {"ComboBox68"}},
    {"ComboBox69Change", {"ComboBox69"}},
};
// The check boxes mark the item changed when clicked.
constexpr std::string_view kFlagOnlyToggles[] = {"Toggle1", "Toggle2", "Toggle3", "Toggle4",
                                                 "Toggle5", "Toggle6", "Toggle8", "Toggle9"};

}  // namespace

void TForm2::wireFields() {
    const auto control = [this](std::string_view name) -> forms::TControl& {
        forms::TControl* c = field(std::string(name));
        if (c == nullptr) throw std::logic_error("The Run Details window has no control " + std::string(name));
        return *c;
    };
    for (const run_fields::FieldRule& rule : run_fields::fieldRules()) {
        for (std::string_view name : {rule.control, rule.alsoBound}) {
            if (name.empty()) continue;
            forms::TControl& c = control(name);
            const bool exit = rule.event == run_fields::FieldEvent::Exit;
            auto method = rule.special ? rule.special : exit ? &TForm2::fieldExit : &TForm2::fieldChange;
            (exit ? dynamic_cast<forms::TWinControl&>(c).OnExit : changeEvent(c)) = forms::handler(this, method);
        }
    }
    for (const FlagOnly& row : kFlagOnly)
        for (std::string_view name : row.controls)
            changeEvent(control(name)) = forms::handler(this, &TForm2::Edit15Change);
    for (std::string_view name : kFlagOnlyToggles) control(name).OnClick = forms::handler(this, &TForm2::Edit15Change);
}

void TForm2::fieldChange(forms::TObject* Sender) {
    if (const run_fields::FieldRule* rule = run_fields::ruleFor(Sender, run_fields::FieldEvent::Change))
        run_fields::runFieldRule(*this, *rule, dynamic_cast<forms::TWinControl&>(*Sender));
}

void TForm2::fieldExit(forms::TObject* Sender) {
    if (const run_fields::FieldRule* rule = run_fields::ruleFor(Sender, run_fields::FieldEvent::Exit))
        run_fields::runFieldRule(*this, *rule, dynamic_cast<forms::TWinControl&>(*Sender));
}

void TForm2::Edit15Change(forms::TObject*) { ItemChanged = true; }
