#include "windows/settings/form42.h"

#include "forms/std_controls.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

void TForm42::openAdd(const std::string& opener, bool custom) {
    cost_dialogs::setEnabled({Label1, Edit2}, true);
    setCaption(custom ? "Add Custom Process" : "Add Binding Process");
    Label1->setCaption(custom ? "Custom Process *:" : "Binding Name *:");
    Edit2->setText("");
    Edit1->setText("0.00");
    Edit3->setText("0.00");
    OpenerLabel()->setCaption(opener);
    if (ShowModal() == forms::mrOk) OKroutine();
}

void TForm42::openEdit(int index, const std::string& opener, bool custom) {
    const TForm4& settings = *Form4;
    const forms::TListBox* names = custom ? settings.ListBox31 : settings.ListBox28;
    if (index < 0 || index >= names->Items().Count()) return;
    // The name is what saved jobs refer to: only the costs may change.
    cost_dialogs::setEnabled({Label1, Edit2}, false);
    setCaption(custom ? "Edit Custom Process" : "Edit Binding Process");
    Label1->setCaption(custom ? "Custom Process *:" : "Binding Name *:");
    Edit2->setText(names->Items()[index]);
    Edit1->setText(cost_dialogs::entry(custom ? settings.ListBox31a : settings.ListBox28a, index));
    Edit3->setText(cost_dialogs::entry(custom ? settings.ListBox31b : settings.ListBox28b, index));
    OpenerLabel()->setCaption(opener);
    const forms::TComboBox* defaults = opener == item_dialog::kFromCosts
                                           ? (custom ? Form9->ComboBox12 : Form9->ComboBox7)
                                           : (custom ? settings.ComboBox52 : settings.ComboBox49);
    DefaultMarker()->setCaption(cost_dialogs::markerOf(defaults, Edit2->Text()));
    if (ShowModal() == forms::mrOk) OKroutine();
}
