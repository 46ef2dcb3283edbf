#include "windows/settings/form47.h"

#include "forms/std_controls.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

void TForm47::openAdd(const std::string& opener) {
    cost_dialogs::setEnabled({Edit1, Edit2, Edit3, Edit5}, true);
    OpenerLabel()->setCaption(opener);
    setCaption("Add Lamination Details");
    for (forms::TEdit* e : {Edit1, Edit2, Edit3, Edit5}) e->setText("");
    Edit4->setText("0.00");
    if (ShowModal() == forms::mrOk) OKroutine();
}

void TForm47::openEdit(int index, const std::string& opener) {
    const TForm4& settings = *Form4;
    if (index < 0 || index >= settings.ListBox30->Items().Count()) return;
    // Width, thickness, length and details all make up the roll's name, which saved jobs refer to:
    // a new name there would leave those jobs naming a roll that is gone. Only the cost may change.
    cost_dialogs::setEnabled({Edit1, Edit2, Edit3, Edit5}, false);
    setCaption("Edit Lamination Details");
    OpenerLabel()->setCaption(opener);
    Edit1->setText(cost_dialogs::entry(settings.ListBox30a, index));
    Edit2->setText(cost_dialogs::entry(settings.ListBox30b, index));
    Edit3->setText(cost_dialogs::entry(settings.ListBox30c, index));
    Edit4->setText(cost_dialogs::entry(settings.ListBox30d, index));
    Edit5->setText(cost_dialogs::entry(settings.ListBox30e, index));
    const forms::TComboBox* defaults = opener == item_dialog::kFromCosts ? Form9->ComboBox11 : settings.ComboBox51;
    DefaultMarker()->setCaption(cost_dialogs::markerOf(defaults, settings.ListBox30->Items()[index]));
    if (ShowModal() == forms::mrOk) OKroutine();
}
