#include "windows/settings/form43.h"

#include "forms/std_controls.h"
#include "windows/job/form1b.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"

// Turning a radio button on from code runs its click handler, which resets a field; the opener
// writes its own texts afterwards. A button already on fires nothing, so the rule is applied here
// as well.
void TForm43::setDeliveryKind(bool courier) {
    (courier ? RadioButton1 : RadioButton2)->setChecked(true);
    applyDeliveryKind(courier);
}

void TForm43::clearFields() {
    cost_dialogs::setEnabled({Label1, Edit1}, true);
    Edit1->setText("");
    setDeliveryKind(Form1b->ComboBox2->Text() == "Ship by Courier");
    Edit2->setText("0.00");
    ComboBox1->Items().Assign(Form1b->ComboBox11->Items());
    ComboBox1->setText("Please Select...");
    ComboBox2->setText("One Way");
}

void TForm43::fillFields(int index) {
    const TForm4& settings = *Form4;
    // The name is what saved jobs refer to: everything else may change.
    cost_dialogs::setEnabled({Label1, Edit1}, false);
    Edit1->setText(settings.ListBox27->Items()[index]);
    setDeliveryKind(cost_dialogs::entry(settings.ListBox27a, index) == "Ship by Courier");
    Edit2->setText(cost_dialogs::entry(settings.ListBox27b, index));
    ComboBox1->Items().Assign(Form1b->ComboBox11->Items());
    ComboBox1->setText(cost_dialogs::entry(settings.ListBox27c, index));
    ComboBox2->setText(cost_dialogs::entry(settings.ListBox27d, index));
}
