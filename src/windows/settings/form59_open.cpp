#include "windows/settings/form59.h"

#include "forms/std_controls.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

namespace {

std::string at(const forms::TListBox* column, int i) {
    const forms::TStringList& items = column->Items();
    return i >= 0 && i < items.Count() ? items[i] : std::string();
}

// Type, width and length make up the roll's name.
void lockName(TForm59& d, bool locked) {
    for (forms::TControl* c : {static_cast<forms::TControl*>(d.Label1), static_cast<forms::TControl*>(d.Edit1),
                               static_cast<forms::TControl*>(d.Label2), static_cast<forms::TControl*>(d.Edit2),
                               static_cast<forms::TControl*>(d.Label3), static_cast<forms::TControl*>(d.Edit4)})
        c->setEnabled(!locked);
}

}  // namespace

void TForm59::openAdd(const std::string& opener) {
    lockName(*this, false);
    setCaption("Add Wide Format Media");
    for (forms::TEdit* field : {Edit1, Edit2, Edit4, Edit3}) field->setText("");
    Edit5->setText("0.00");
    OpenerLabel()->setCaption(opener);
    DefaultMarker()->setCaption("");
    if (ShowModal() == forms::mrOk) OKroutine();
}

void TForm59::openEdit(int index, const std::string& opener) {
    const TForm4& settings = *Form4;
    lockName(*this, true);
    setCaption("Edit Wide Format Media");
    Edit1->setText(at(settings.ListBox32a, index));
    Edit2->setText(at(settings.ListBox32b, index));
    Edit4->setText(at(settings.ListBox32c, index));
    Edit5->setText(at(settings.ListBox32d, index));
    Edit3->setText(at(settings.ListBox32e, index));
    const forms::TComboBox* defaultCombo =
        opener == item_dialog::kFromSettings ? settings.ComboBox54 : Form9->ComboBox13;
    const std::string name = at(settings.ListBox32, index);
    DefaultMarker()->setCaption(defaultCombo->Text() == name ? name : std::string());
    OpenerLabel()->setCaption(opener);
    if (ShowModal() == forms::mrOk) OKroutine();
}
