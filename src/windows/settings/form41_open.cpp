#include "windows/settings/form41.h"

#include "forms/std_controls.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"

void TForm41::clearFields() {
    cost_dialogs::setEnabled({Label2, Edit1}, true);
    Edit1->setText("");
    Edit3->setText("0.00");
}

void TForm41::fillFields(int index) {
    const TForm4& settings = *Form4;
    // The name is what saved jobs refer to: only the cost may change.
    cost_dialogs::setEnabled({Label2, Edit1}, false);
    Edit1->setText(settings.ListBox3->Items()[index]);
    Edit3->setText(cost_dialogs::entry(settings.ListBox3a, index));
}
