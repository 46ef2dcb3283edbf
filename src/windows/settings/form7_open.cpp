#include "windows/settings/form7.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

#include <initializer_list>

namespace {

void lockNameFields(TForm7& d, bool locked) {
    // The name is built from description, density and size; the calculator link writes the
    // density, so it goes with them.
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{d.Label1, d.Edit1, d.Label3, d.ComboBox1,
                                                                      d.Label5, d.Edit4, d.Label11})
        c->setEnabled(!locked);
}

std::string at(const forms::TListBox* column, int i) {
    const forms::TStringList& items = column->Items();
    return i >= 0 && i < items.Count() ? items[i] : std::string();
}

}  // namespace

void TForm7::openAdd(const std::string& opener) {
    lockNameFields(*this, false);
    setCaption("Add Stock Detail");
    Edit1->setText("");
    Label1->setCaption("Stock *:");
    Edit2->setText("0.00");
    Edit3->setText("");
    ComboBox1->setText("Please Select...");
    Edit4->setText("");
    OpenerLabel()->setCaption(opener);
    if (ShowModal() == forms::mrOk) OKroutine();
}

void TForm7::openEdit(int index, const std::string& opener) {
    const TForm4& s = *Form4;
    lockNameFields(*this, true);
    setCaption("Edit Stock Detail");
    Label1->setCaption("Stock *:");
    Edit1->setText(at(s.ListBox1a, index));
    Edit2->setText(at(s.ListBox1b, index));
    ComboBox1->setText(at(s.ListBox1c, index));
    Edit3->setText(at(s.ListBox1d, index));
    Edit4->setText(at(s.ListBox1e, index));
    OpenerLabel()->setCaption(opener);
    const std::string name = at(s.ListBox1, index);
    const forms::TComboBox* defaults = opener == item_dialog::kFromCosts ? Form9->ComboBox5 : s.ComboBox10;
    DefaultMarker()->setCaption(defaults->Text() == name ? name : std::string());
    if (ShowModal() == forms::mrOk) OKroutine();
}
