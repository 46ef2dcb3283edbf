/*
 * Puts the envelope dialog into its starting state, with defaults for a new envelope or with the
 * stored values of an existing one. Both routes set the enabled state of the name fields first,
 * since the form is reused and would otherwise keep the lock of its last use.
 */
#include "windows/settings/form12.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "windows/settings/form4.h"
#include "windows/settings/item_dialog.h"

#include <initializer_list>

namespace {

// Size, seal and window option make up the name.
void lockNameFields(TForm12& d, bool locked) {
    for (forms::TControl* c :
         std::initializer_list<forms::TControl*>{d.Label1, d.ComboBox3, d.Label3, d.ComboBox1, d.Label4, d.ComboBox2})
        c->setEnabled(!locked);
}

}  // namespace

void TForm12::clearFields() {
    lockNameFields(*this, false);
    ComboBox3->setText("Please Select...");
    Label1->setCaption(OpenerLabel()->Caption() == item_dialog::kFromCosts ? "Envelope Size *:" : "Envelope Size*:");
    Edit2->setText("0.00");
    Edit3->setText("");
    ComboBox1->setText("Please Select...");
    ComboBox2->setText("Please Select...");
}

void TForm12::fillFields(int index) {
    using item_dialog::entry;
    const TForm4& s = *Form4;
    lockNameFields(*this, true);
    Label1->setCaption("Envelope Size *:");
    // The five lists run in parallel, so one index reads the window option, seal, cost,
    // impressions and size of the same envelope.
    ComboBox1->setText(entry(s.ListBox12c, index));
    ComboBox2->setText(entry(s.ListBox12d, index));
    Edit2->setText(entry(s.ListBox12b, index));
    Edit3->setText(entry(s.ListBox12e, index));
    ComboBox3->setText(entry(s.ListBox12a, index));
}
