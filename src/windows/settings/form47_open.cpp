#include "windows/settings/form47.h"

#include "forms/std_controls.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"

void TForm47::clearFields() {
    cost_dialogs::setEnabled({Edit1, Edit2, Edit3, Edit5}, true);
    for (forms::TEdit* e : {Edit1, Edit2, Edit3, Edit5}) e->setText("");
    Edit4->setText("0.00");
}

void TForm47::fillFields(int index) {
    const TForm4& settings = *Form4;
    // Width, thickness, length and details all make up the roll's name, which saved jobs refer to:
    // a new name there would leave those jobs naming a roll that is gone. Only the cost may change.
    cost_dialogs::setEnabled({Edit1, Edit2, Edit3, Edit5}, false);
    Edit1->setText(cost_dialogs::entry(settings.ListBox30a, index));
    Edit2->setText(cost_dialogs::entry(settings.ListBox30b, index));
    Edit3->setText(cost_dialogs::entry(settings.ListBox30c, index));
    Edit4->setText(cost_dialogs::entry(settings.ListBox30d, index));
    Edit5->setText(cost_dialogs::entry(settings.ListBox30e, index));
}
