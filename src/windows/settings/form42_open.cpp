/*
 * Opens the process dialog for either list, and resets the fields for an add or loads them for an
 * edit.
 */
#include "windows/settings/form42.h"

#include "forms/std_controls.h"
#include "windows/settings/cost_dialog_fields.h"

void TForm42::openAdd(const std::string& opener, bool custom) {
    // Set before the base call, because modeSet() and clearFields() read it.
    custom_ = custom;
    ItemDialog::openAdd(opener);
}

void TForm42::openEdit(int index, const std::string& opener, bool custom) {
    custom_ = custom;
    ItemDialog::openEdit(index, opener);
}

void TForm42::clearFields() {
    cost_dialogs::setEnabled({Label1, Edit2}, true);
    Label1->setCaption(custom_ ? "Custom Process *:" : "Binding Name *:");
    Edit2->setText("");
    Edit1->setText("0.00");
    Edit3->setText("0.00");
}

void TForm42::fillFields(int index) {
    // lists() goes by the caption, not custom_, so the edit caption must already be set here.
    const item_dialog::ItemLists l = lists();
    // The name is what saved jobs refer to: only the costs may change.
    cost_dialogs::setEnabled({Label1, Edit2}, false);
    Label1->setCaption(custom_ ? "Custom Process *:" : "Binding Name *:");
    Edit2->setText(l.names->Items()[index]);
    Edit1->setText(cost_dialogs::entry(l.columns[0], index));
    Edit3->setText(cost_dialogs::entry(l.columns[1], index));
}
