#include "windows/settings/form46.h"

#include "forms/std_controls.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"

void TForm46::clearFields() {
    cost_dialogs::setEnabled({ComboBox1, ComboBox2}, true);
    Edit3->setText("0.00");
    ComboBox2->setText("Please Select...");
    ComboBox1->setText("No");
}

void TForm46::fillFields(int index) {
    const TForm4& settings = *Form4;
    // Size and CTP make up the name that saved jobs refer to: only the cost may change.
    cost_dialogs::setEnabled({ComboBox1, ComboBox2}, false);
    ComboBox2->setText(cost_dialogs::entry(settings.ListBox26a, index));
    ComboBox1->setText(cost_dialogs::entry(settings.ListBox26d, index));
    Edit3->setText(cost_dialogs::entry(settings.ListBox26b, index));
}
