/*
 * Sets the roll dialog's fields for its two modes. An add starts with the name fields unlocked and
 * empty, an edit loads one roll and locks them, and since the window is reused each mode sets the
 * lock itself.
 */
#include "windows/settings/form59.h"

#include "forms/std_controls.h"
#include "windows/settings/form4.h"
#include "windows/settings/item_dialog.h"

namespace {

// Type, width and length make up the roll's name.
void lockName(TForm59& d, bool locked) {
    for (forms::TControl* c : {static_cast<forms::TControl*>(d.Label1), static_cast<forms::TControl*>(d.Edit1),
                               static_cast<forms::TControl*>(d.Label2), static_cast<forms::TControl*>(d.Edit2),
                               static_cast<forms::TControl*>(d.Label3), static_cast<forms::TControl*>(d.Edit4)})
        c->setEnabled(!locked);
}

}  // namespace

void TForm59::clearFields() {
    lockName(*this, false);
    for (forms::TEdit* field : {Edit1, Edit2, Edit4, Edit3}) field->setText("");
    // Cost starts at a valid zero amount rather than empty.
    Edit5->setText("0.00");
}

// The same index is read from five parallel lists, in the order item() gives the values. Cost and
// density stay open to change.
void TForm59::fillFields(int index) {
    using item_dialog::entry;
    const TForm4& settings = *Form4;
    lockName(*this, true);
    Edit1->setText(entry(settings.ListBox32a, index));
    Edit2->setText(entry(settings.ListBox32b, index));
    Edit4->setText(entry(settings.ListBox32c, index));
    Edit5->setText(entry(settings.ListBox32d, index));
    Edit3->setText(entry(settings.ListBox32e, index));
}
