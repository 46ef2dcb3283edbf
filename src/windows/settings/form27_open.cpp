#include "windows/settings/form27.h"

#include "forms/std_controls.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"

void TForm27::clearFields() {
    cost_dialogs::setEnabled({ComboBox1, ComboBox2}, true);
    Edit3->setText("0.00");
    ComboBox1->setText("Please Select...");
    ComboBox2->setText("Please Select...");
}

void TForm27::fillFields(int index) {
    const TForm4& settings = *Form4;
    // Type and size make up the name that saved jobs refer to: only the cost may change.
    cost_dialogs::setEnabled({ComboBox1, ComboBox2}, false);
    ComboBox1->setText(cost_dialogs::entry(settings.ListBox25a, index));
    ComboBox2->setText(cost_dialogs::entry(settings.ListBox25b, index));
    Edit3->setText(cost_dialogs::entry(settings.ListBox25c, index));
}
