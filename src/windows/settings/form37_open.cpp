#include "windows/settings/form37.h"

#include "forms/std_controls.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

void TForm37::openAdd(const std::string& opener) {
    Edit1->setEnabled(true);
    OpenerLabel()->setCaption(opener);
    setCaption("Add Packaging Detail");
    Edit1->setText("");
    for (forms::TComboBox* job : jobs()) job->setText("N.A.");
    Edit2->setText("0.00");
    for (forms::TEdit* quantity : quantities()) {
        quantity->setText("0");
        quantity->setEnabled(false);
    }
    Edit8->setText("500");
    if (ShowModal() == forms::mrOk) OKroutine();
}

void TForm37::openEdit(int index, const std::string& opener) {
    const TForm4& settings = *Form4;
    OpenerLabel()->setCaption(opener);
    if (index < 0 || index >= settings.ListBox4->Items().Count()) return;
    // The name is what saved jobs refer to; everything else may change, so every quantity opens
    // whatever its job.
    Edit1->setEnabled(false);
    setCaption("Edit Packaging Detail");
    Edit1->setText(settings.ListBox4->Items()[index]);
    Edit2->setText(cost_dialogs::entry(settings.ListBox4a, index));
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
    const forms::TComboBox* defaults = opener == item_dialog::kFromCosts ? Form9->ComboBox8 : settings.ComboBox2;
    DefaultMarker()->setCaption(cost_dialogs::markerOf(defaults, Edit1->Text()));
    if (ShowModal() == forms::mrOk) OKroutine();
}
