/*
 * Sets the packaging dialog's fields to a starting state, either defaults for a new item or the
 * stored values of an existing one. Because the dialog is reused, both methods set the enabled
 * state of the name and quantities as well as the text.
 */
#include "windows/settings/form37.h"

#include "forms/std_controls.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"

void TForm37::clearFields() {
    Edit1->setEnabled(true);
    Edit1->setText("");
    for (forms::TComboBox* job : jobs()) job->setText("N.A.");
    Edit2->setText("0.00");
    for (forms::TEdit* quantity : quantities()) {
        quantity->setText("0");
        // Agrees with the "N.A." jobs above; jobRowChange unlocks a quantity once its row names a
        // job.
        quantity->setEnabled(false);
    }
    Edit8->setText("500");
}

void TForm37::fillFields(int index) {
    const TForm4& settings = *Form4;
    // The name is what saved jobs refer to; everything else may change, so every quantity opens
    // whatever its job.
    Edit1->setEnabled(false);
    Edit1->setText(settings.ListBox4->Items()[index]);
    Edit2->setText(cost_dialogs::entry(settings.ListBox4a, index));
    // Jobs and quantities alternate in the lists, in the order lists() gives: row 0 is ListBox4b
    // with ListBox4c.
    const forms::TListBox* jobColumns[] = {settings.ListBox4b, settings.ListBox4d, settings.ListBox4f,
                                           settings.ListBox4h, settings.ListBox4j};
    const forms::TListBox* quantityColumns[] = {settings.ListBox4c, settings.ListBox4e, settings.ListBox4g,
                                                settings.ListBox4i, settings.ListBox4k};
    for (int k = 0; k < 5; ++k) {
        jobs()[k]->setText(cost_dialogs::entry(jobColumns[k], index));
        quantities()[k]->setText(cost_dialogs::entry(quantityColumns[k], index));
        quantities()[k]->setEnabled(true);
    }
    Edit8->setText(cost_dialogs::entry(settings.ListBox4l, index));
}
