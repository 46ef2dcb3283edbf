#include "windows/settings/form12.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

#include <initializer_list>

namespace {

// Size, seal and window option make up the name.
void lockNameFields(TForm12& d, bool locked) {
    for (forms::TControl* c :
         std::initializer_list<forms::TControl*>{d.Label1, d.ComboBox3, d.Label3, d.ComboBox1, d.Label4, d.ComboBox2})
        c->setEnabled(!locked);
}

std::string at(const forms::TListBox* column, int i) {
    const forms::TStringList& items = column->Items();
    return i >= 0 && i < items.Count() ? items[i] : std::string();
}

}  // namespace

void TForm12::openAdd(const std::string& opener) {
    lockNameFields(*this, false);
    setCaption("Add Envelope Detail");
    ComboBox3->setText("Please Select...");
    Label1->setCaption(opener == item_dialog::kFromCosts ? "Envelope Size *:" : "Envelope Size*:");
    Edit2->setText("0.00");
    Edit3->setText("");
    ComboBox1->setText("Please Select...");
    ComboBox2->setText("Please Select...");
    OpenerLabel()->setCaption(opener);
    if (ShowModal() == forms::mrOk) OKroutine();
}

void TForm12::openEdit(int index, const std::string& opener) {
    const TForm4& s = *Form4;
    lockNameFields(*this, true);
    setCaption("Edit Envelope Detail");
    Label1->setCaption("Envelope Size *:");
    ComboBox1->setText(at(s.ListBox12c, index));
    ComboBox2->setText(at(s.ListBox12d, index));
    Edit2->setText(at(s.ListBox12b, index));
    Edit3->setText(at(s.ListBox12e, index));
    ComboBox3->setText(at(s.ListBox12a, index));
    OpenerLabel()->setCaption(opener);
    const std::string name = at(s.ListBox12, index);
    const forms::TComboBox* defaults = opener == item_dialog::kFromCosts ? Form9->ComboBox6 : s.ComboBox12;
    DefaultMarker()->setCaption(defaults->Text() == name ? name : std::string());
    if (ShowModal() == forms::mrOk) OKroutine();
}
