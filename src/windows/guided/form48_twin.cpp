// The guided editor's fields and their twins on the Run Details window, which holds the item.
#include "windows/guided/form48.h"

#include "costing/tally_order.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "windows/run/form2.h"

#include <stdexcept>

forms::TControl* TForm48::twin(const forms::TControl& field) const { return Form2->field(field.Name()); }

void TForm48::copyToTwin(const forms::TControl& field) {
    forms::TControl* other = twin(field);
    if (other == nullptr) throw std::logic_error("The guided editor's " + field.Name() + " has no twin");
    if (const auto* box = dynamic_cast<const forms::TCheckBox*>(&field)) {
        dynamic_cast<forms::TCheckBox&>(*other).setChecked(box->Checked());
    } else if (const auto* radio = dynamic_cast<const forms::TRadioButton*>(&field)) {
        if (radio->Checked()) dynamic_cast<forms::TRadioButton&>(*other).setChecked(true);
    } else if (const auto* bar = dynamic_cast<const forms::TScrollBar*>(&field)) {
        dynamic_cast<forms::TScrollBar&>(*other).setPosition(bar->Position());
    } else {
        other->setText(field.Text());
    }
}

void TForm48::setBoth(const std::string& name, const std::string& text) {
    auto* own = dynamic_cast<forms::TControl*>(FindComponent(name));
    forms::TControl* other = Form2->field(name);
    if (own == nullptr || other == nullptr) throw std::logic_error("No field pair " + name);
    own->setText(text);
    other->setText(text);
}

// The Run Details window marks the item changed when a cost cell changes; the rows the showing
// prices (automatic quantities, colour counts) are no change by the user, so a Cancel straight
// after the showing asks nothing.
void TForm48::reprice(std::initializer_list<std::string_view> rowKeys) {
    const bool byShowing = Form48 != nullptr && Form48->Showing;
    const bool changed = Form2->ItemChanged;
    for (std::string_view key : rowKeys) costing::tallyOf(key)("l");
    if (byShowing) Form2->ItemChanged = changed;
}
