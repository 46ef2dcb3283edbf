/*
 * Sets up the stock dialog's fields for its two uses: a new item starts from blanks with the name
 * fields unlocked, an edit starts from a stored item with them locked. Both paths set the enabled
 * states explicitly, because the dialog is created once and would otherwise keep those of its last
 * use.
 */
#include "windows/settings/form7.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "windows/settings/form4.h"
#include "windows/settings/item_dialog.h"

#include <initializer_list>

namespace {

void lockNameFields(TForm7& d, bool locked) {
    // The name is built from description, density and size; the calculator link writes the
    // density, so it goes with them.
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{d.Label1, d.Edit1, d.Label3, d.ComboBox1,
                                                                      d.Label5, d.Edit4, d.Label11})
        c->setEnabled(!locked);
}

}  // namespace

void TForm7::clearFields() {
    lockNameFields(*this, false);
    Edit1->setText("");
    Label1->setCaption("Stock *:");
    Edit2->setText("0.00");
    Edit3->setText("");
    ComboBox1->setText("Please Select...");
    Edit4->setText("");
}

void TForm7::fillFields(int index) {
    using item_dialog::entry;
    const TForm4& s = *Form4;
    lockNameFields(*this, true);
    Label1->setCaption("Stock *:");
    // The five list boxes of Form4 run in parallel, so the same index has to be used for all of
    // them.
    Edit1->setText(entry(s.ListBox1a, index));
    Edit2->setText(entry(s.ListBox1b, index));
    ComboBox1->setText(entry(s.ListBox1c, index));
    Edit3->setText(entry(s.ListBox1d, index));
    Edit4->setText(entry(s.ListBox1e, index));
}
