#include "windows/settings/form46.h"

#include "forms/std_controls.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

void TForm46::openAdd(const std::string& opener) {
    cost_dialogs::setEnabled({ComboBox1, ComboBox2}, true);
    setCaption("Add Plate Size Detail");
    Edit3->setText("0.00");
    ComboBox2->setText("Please Select...");
    ComboBox1->setText("No");
    OpenerLabel()->setCaption(opener);
    if (ShowModal() == forms::mrOk) OKroutine();
}

void TForm46::openEdit(int index, const std::string& opener) {
    const TForm4& settings = *Form4;
    if (index < 0 || index >= settings.ListBox26->Items().Count()) return;
    // Size and CTP make up the name that saved jobs refer to: only the cost may change.
    cost_dialogs::setEnabled({ComboBox1, ComboBox2}, false);
    setCaption("Edit Plate Size Detail");
    ComboBox2->setText(cost_dialogs::entry(settings.ListBox26a, index));
    ComboBox1->setText(cost_dialogs::entry(settings.ListBox26d, index));
    Edit3->setText(cost_dialogs::entry(settings.ListBox26b, index));
    OpenerLabel()->setCaption(opener);
    const forms::TComboBox* defaults = opener == item_dialog::kFromCosts ? Form9->ComboBox1 : settings.ComboBox34;
    DefaultMarker()->setCaption(cost_dialogs::markerOf(defaults, plateName(ComboBox2->Text(), ComboBox1->Text())));
    if (ShowModal() == forms::mrOk) OKroutine();
}
