#include "windows/settings/form31.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

namespace {

std::string at(const forms::TListBox* column, int i) {
    const forms::TStringList& items = column->Items();
    return i >= 0 && i < items.Count() ? items[i] : std::string();
}

}  // namespace

void TForm31::openAdd(const std::string& opener) {
    Label2->setEnabled(true);
    ComboBox2->setEnabled(true);
    setCaption("Add Ink Detail");
    Edit3->setText("0.00");
    ComboBox2->setText("");
    OpenerLabel()->setCaption(opener);
    if (ShowModal() == forms::mrOk) OKroutine();
}

// The ink's name is how jobs find it, so it cannot change here.
void TForm31::openEdit(int index, const std::string& opener) {
    const TForm4& s = *Form4;
    Label2->setEnabled(false);
    ComboBox2->setEnabled(false);
    setCaption("Edit Ink Detail");
    const std::string name = at(s.ListBox20, index);
    ComboBox2->setText(name);
    Edit3->setText(at(s.ListBox20a, index));
    OpenerLabel()->setCaption(opener);
    const forms::TComboBox* defaults = opener == item_dialog::kFromCosts ? Form9->ComboBox3 : s.ComboBox20;
    DefaultMarker()->setCaption(defaults->Text() == name ? name : std::string());
    if (ShowModal() == forms::mrOk) OKroutine();
}
