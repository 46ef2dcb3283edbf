// The guided editor's field handlers: each checks its value, writes it into its twin and re-prices
// the rows that depend on it.
#include "windows/guided/form48.h"

#include "forms/handler.h"
#include "forms/std_controls.h"
#include "windows/guided/form48_fields.h"
#include "windows/run/form2.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The change event of an edit or combo box.
forms::TNotifyEvent& changeEvent(forms::TControl& control) {
    if (auto* c = dynamic_cast<forms::TComboBox*>(&control)) return c->OnChange;
    if (auto* c = dynamic_cast<forms::TCustomEdit*>(&control)) return c->OnChange;
    throw std::logic_error(control.Name() + " has no change event");
}

// Fields whose change only marks the item changed: the hours and costs are copied when they are
// left, and the wastage fields are tested together then.
constexpr std::string_view kFlagOnly[] = {"Edit15", "Edit16",  "Edit17",  "Edit18",  "Edit13",
                                          "Edit14", "Edit26b", "Edit26c", "Edit26d", "Edit26"};

// Fields that check nothing and price nothing: the item changed, the value copied. The custom
// processes do it when they are left, the check boxes when they are clicked.
constexpr std::string_view kPlainChanges[] = {"Edit3", "Edit1",  "Edit5",  "Edit27", "Edit4",  "Edit7",
                                              "Edit6", "Edit12", "Edit23", "Edit24", "Edit25", "Edit19"};
constexpr std::string_view kPlainExits[] = {"ComboBox65", "ComboBox66", "ComboBox67", "ComboBox68", "ComboBox69"};
constexpr std::string_view kPlainClicks[] = {"Toggle1", "Toggle2", "Toggle3", "Toggle4",
                                             "Toggle5", "Toggle6", "Toggle8", "Toggle9"};

}  // namespace

void TForm48::wireFields() {
    const auto control = [this](std::string_view name) -> forms::TControl& {
        auto* c = dynamic_cast<forms::TControl*>(FindComponent(std::string(name)));
        if (c == nullptr) throw std::logic_error("The guided editor has no control " + std::string(name));
        return *c;
    };
    for (const guided_fields::FieldRule& rule : guided_fields::fieldRules()) {
        forms::TControl& c = control(rule.control);
        if (rule.event == guided_fields::FieldEvent::Exit)
            dynamic_cast<forms::TWinControl&>(c).OnExit = forms::handler(this, &TForm48::fieldExit);
        else
            changeEvent(c) = forms::handler(this, &TForm48::fieldChange);
    }
    for (std::string_view name : kFlagOnly) changeEvent(control(name)) = forms::handler(this, &TForm48::Edit15Change);
    for (std::string_view name : kPlainChanges)
        changeEvent(control(name)) = forms::handler(this, &TForm48::Edit3Change);
    for (std::string_view name : kPlainExits)
        dynamic_cast<forms::TWinControl&>(control(name)).OnExit = forms::handler(this, &TForm48::Edit3Change);
    for (std::string_view name : kPlainClicks) control(name).OnClick = forms::handler(this, &TForm48::Edit3Change);

    for (forms::TComboBox* quantity : {ComboBox40, ComboBox42, ComboBox43, ComboBox21})
        quantity->OnChange = forms::handler(this, &TForm48::ComboBox40Change);
    for (forms::TEdit* wastage : {Edit26, Edit26b, Edit26c, Edit26d})
        wastage->OnExit = forms::handler(this, &TForm48::Edit26Exit);
    ComboBox58->OnChange = forms::handler(this, &TForm48::ComboBox58Change);
    ComboBox8->OnChange = forms::handler(this, &TForm48::ComboBox8Change);
    ComboBox26->OnChange = forms::handler(this, &TForm48::ComboBox26Change);
    for (forms::TComboBox* company : {ComboBox10, ComboBox53, ComboBox54})
        company->OnChange = forms::handler(this, &TForm48::ComboBox10Change);
    for (forms::TEdit* cost :
         {Edit20, Edit29, Edit32, Edit35, Edit21, Edit30, Edit31, Edit33, Edit22, Edit34, Edit36, Edit37})
        cost->OnExit = forms::handler(this, &TForm48::Edit20Exit);
    wirePrePress();
}

void TForm48::fieldChange(forms::TObject* Sender) {
    if (const guided_fields::FieldRule* rule = guided_fields::ruleFor(Sender, guided_fields::FieldEvent::Change))
        guided_fields::runFieldRule(*this, *rule, dynamic_cast<forms::TWinControl&>(*Sender));
}

void TForm48::fieldExit(forms::TObject* Sender) {
    const guided_fields::ExitScope scope;
    if (!scope.first()) return;
    if (const guided_fields::FieldRule* rule = guided_fields::ruleFor(Sender, guided_fields::FieldEvent::Exit))
        guided_fields::runFieldRule(*this, *rule, dynamic_cast<forms::TWinControl&>(*Sender));
}

void TForm48::Edit15Change(forms::TObject*) { Form2->ItemChanged = true; }

void TForm48::Edit3Change(forms::TObject* Sender) {
    Form2->ItemChanged = true;
    if (const auto* field = dynamic_cast<const forms::TControl*>(Sender)) copyToTwin(*field);
}
