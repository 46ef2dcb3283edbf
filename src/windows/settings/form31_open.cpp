#include "windows/settings/form31.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "windows/settings/form4.h"
#include "windows/settings/item_dialog.h"

void TForm31::clearFields() {
    Label2->setEnabled(true);
    ComboBox2->setEnabled(true);
    Edit3->setText("0.00");
    ComboBox2->setText("");
}

// The ink's name is how jobs find it, so it cannot change here.
void TForm31::fillFields(int index) {
    const TForm4& s = *Form4;
    Label2->setEnabled(false);
    ComboBox2->setEnabled(false);
    ComboBox2->setText(item_dialog::entry(s.ListBox20, index));
    Edit3->setText(item_dialog::entry(s.ListBox20a, index));
}
