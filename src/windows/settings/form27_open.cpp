#include "windows/settings/form27.h"

#include "forms/std_controls.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

void TForm27::openAdd(const std::string& opener) {
    cost_dialogs::setEnabled({ComboBox1, ComboBox2}, true);
    setCaption("Add Film Detail");
    Edit3->setText("0.00");
    ComboBox1->setText("Please Select...");
    ComboBox2->setText("Please Select...");
    OpenerLabel()->setCaption(opener);
    if (ShowModal() == forms::mrOk) OKroutine();
}

void TForm27::openEdit(int index, const std::string& opener) {
    const TForm4& settings = *Form4;
    if (index < 0 || index >= settings.ListBox25->Items().Count()) return;
    // Type and size make up the name that saved jobs refer to: only the cost may change.
    cost_dialogs::setEnabled({ComboBox1, ComboBox2}, false);
    setCaption("Edit Film Detail");
    ComboBox1->setText(cost_dialogs::entry(settings.ListBox25a, index));
    ComboBox2->setText(cost_dialogs::entry(settings.ListBox25b, index));
    Edit3->setText(cost_dialogs::entry(settings.ListBox25c, index));
    OpenerLabel()->setCaption(opener);
    const forms::TComboBox* defaults = opener == item_dialog::kFromCosts ? Form9->ComboBox2 : settings.ComboBox33;
    DefaultMarker()->setCaption(cost_dialogs::markerOf(defaults, ComboBox1->Text() + " " + ComboBox2->Text()));
    if (ShowModal() == forms::mrOk) OKroutine();
}
