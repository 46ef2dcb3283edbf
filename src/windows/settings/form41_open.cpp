#include "windows/settings/form41.h"

#include "forms/std_controls.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

void TForm41::openAdd(const std::string& opener) {
    cost_dialogs::setEnabled({Label2, Edit1}, true);
    setCaption("Add Delivery Detail");
    Edit1->setText("");
    Edit3->setText("0.00");
    OpenerLabel()->setCaption(opener);
    if (ShowModal() == forms::mrOk) OKroutine();
}

void TForm41::openEdit(int index, const std::string& opener) {
    const TForm4& settings = *Form4;
    if (index < 0 || index >= settings.ListBox3->Items().Count()) return;
    // The name is what saved jobs refer to: only the cost may change.
    cost_dialogs::setEnabled({Label2, Edit1}, false);
    setCaption("Edit Delivery Detail");
    Edit1->setText(settings.ListBox3->Items()[index]);
    Edit3->setText(cost_dialogs::entry(settings.ListBox3a, index));
    OpenerLabel()->setCaption(opener);
    const forms::TComboBox* defaults = opener == item_dialog::kFromCosts ? Form9->ComboBox9 : settings.ComboBox3;
    DefaultMarker()->setCaption(cost_dialogs::markerOf(defaults, Edit1->Text()));
    if (ShowModal() == forms::mrOk) OKroutine();
}
