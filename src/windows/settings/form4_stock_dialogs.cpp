#include "windows/settings/form4.h"

#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "startup/run_state.h"
#include "windows/settings/form12.h"
#include "windows/settings/form25a.h"
#include "windows/settings/form31.h"
#include "windows/settings/form7.h"
#include "windows/settings/item_dialog.h"

namespace {

// Entry i of a parallel column; a column shorter than its list gives an empty field.
std::string at(const forms::TListBox* column, int i) {
    const forms::TStringList& items = column->Items();
    return i >= 0 && i < items.Count() ? items[i] : std::string();
}

void enable(std::initializer_list<forms::TControl*> controls, bool enabled) {
    for (forms::TControl* c : controls) c->setEnabled(enabled);
}

// The marker an edit opener leaves: the default's text when the default is the edited item.
std::string markerOf(const forms::TComboBox* defaultCombo, const std::string& item) {
    return defaultCombo->Text() == item ? item : std::string();
}

}  // namespace

// "Import Paper Sizes..." sits in the stock group between the list and its default, the list giving
// up a button row for it.
void TForm4::buildStockImportButton() {
    const int top = ComboBox10->Top() - forms::layout::Builder::kButtonHeight - 4;
    for (forms::TListBox* list : {ListBox1, ListBox1a, ListBox1b, ListBox1c, ListBox1d, ListBox1e})
        list->setHeight(top - 4 - list->Top());
    Button99 = ui_.button(GroupBox1, "Button99", "Import Paper Sizes...", 8, top, GroupBox1->Width() - 16);
}

void TForm4::wireStockDialogs() {
    buildStockImportButton();
    Button1->OnClick = forms::handler(this, &TForm4::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm4::Button2Click);
    Button36->OnClick = forms::handler(this, &TForm4::Button36Click);
    Button37->OnClick = forms::handler(this, &TForm4::Button37Click);
    Button60->OnClick = forms::handler(this, &TForm4::Button60Click);
    Button61->OnClick = forms::handler(this, &TForm4::Button61Click);
    Button99->OnClick = forms::handler(this, &TForm4::Button99Click);
}

void TForm4::Button1Click(forms::TObject*) {
    TForm7& d = *Form7;
    enable({d.Label1, d.Edit1, d.Label3, d.ComboBox1, d.Label5, d.Edit4, d.Label11}, true);
    d.setCaption("Add Stock Detail");
    d.Edit1->setText("");
    d.Label1->setCaption("Stock *:");
    d.Edit2->setText("0.00");
    d.Edit3->setText("");
    d.ComboBox1->setText("Please Select...");
    d.Edit4->setText("");
    d.OpenerLabel()->setCaption(item_dialog::kFromSettings);
    if (d.ShowModal() == forms::mrOk) d.OKroutine();
}

void TForm4::Button2Click(forms::TObject*) {
    const int i = ListBox1->ItemIndex();
    if (i < 0) {
        item_dialog::refuse("Please select an item to edit");
        return;
    }
    TForm7& d = *Form7;
    // The name is built from description, density and size, so all three are locked; the
    // calculator link too, as it writes the density.
    enable({d.Label1, d.Edit1, d.Label3, d.ComboBox1, d.Label5, d.Edit4, d.Label11}, false);
    d.setCaption("Edit Stock Detail");
    d.Label1->setCaption("Stock *:");
    d.Edit1->setText(at(ListBox1a, i));
    d.Edit2->setText(at(ListBox1b, i));
    d.ComboBox1->setText(at(ListBox1c, i));
    d.Edit3->setText(at(ListBox1d, i));
    d.Edit4->setText(at(ListBox1e, i));
    d.OpenerLabel()->setCaption(item_dialog::kFromSettings);
    d.DefaultMarker()->setCaption(markerOf(ComboBox10, ListBox1->Items()[i]));
    if (d.ShowModal() == forms::mrOk) d.OKroutine();
}

void TForm4::Button36Click(forms::TObject*) {
    TForm12& d = *Form12;
    enable({d.Label1, d.ComboBox3, d.Label3, d.ComboBox1, d.Label4, d.ComboBox2}, true);
    d.setCaption("Add Envelope Detail");
    d.ComboBox3->setText("Please Select...");
    d.Label1->setCaption("Envelope Size*:");
    d.Edit2->setText("0.00");
    d.Edit3->setText("");
    d.ComboBox1->setText("Please Select...");
    d.ComboBox2->setText("Please Select...");
    d.OpenerLabel()->setCaption(item_dialog::kFromSettings);
    if (d.ShowModal() == forms::mrOk) d.OKroutine();
}

void TForm4::Button37Click(forms::TObject*) {
    const int i = ListBox12->ItemIndex();
    if (i < 0) {
        item_dialog::refuse("Please select an item to edit.");
        return;
    }
    TForm12& d = *Form12;
    enable({d.Label1, d.ComboBox3, d.Label3, d.ComboBox1, d.Label4, d.ComboBox2}, false);
    d.setCaption("Edit Envelope Detail");
    d.Label1->setCaption("Envelope Size *:");
    d.ComboBox1->setText(at(ListBox12c, i));
    d.ComboBox2->setText(at(ListBox12d, i));
    d.Edit2->setText(at(ListBox12b, i));
    d.Edit3->setText(at(ListBox12e, i));
    d.ComboBox3->setText(at(ListBox12a, i));
    d.OpenerLabel()->setCaption(item_dialog::kFromSettings);
    d.DefaultMarker()->setCaption(markerOf(ComboBox12, ListBox12->Items()[i]));
    if (d.ShowModal() == forms::mrOk) d.OKroutine();
}

void TForm4::Button60Click(forms::TObject*) {
    TForm31& d = *Form31;
    enable({d.Label2, d.ComboBox2}, true);
    d.setCaption("Add Ink Detail");
    d.Edit3->setText("0.00");
    d.ComboBox2->setText("");
    d.OpenerLabel()->setCaption(item_dialog::kFromSettings);
    if (d.ShowModal() == forms::mrOk) d.OKroutine();
}

void TForm4::Button61Click(forms::TObject*) {
    const int i = ListBox20->ItemIndex();
    if (i < 0) {
        item_dialog::refuse("Please select an item to edit.");
        return;
    }
    const std::string name = ListBox20->Items()[i];
    if (name == "N.A.") {
        item_dialog::refuse("You cannot modify this item, as it interferes with the rest of this program.");
        return;
    }
    TForm31& d = *Form31;
    enable({d.Label2, d.ComboBox2}, false);
    d.setCaption("Edit Ink Detail");
    d.ComboBox2->setText(name);
    d.Edit3->setText(at(ListBox20a, i));
    d.OpenerLabel()->setCaption(item_dialog::kFromSettings);
    d.DefaultMarker()->setCaption(markerOf(ComboBox20, name));
    if (d.ShowModal() == forms::mrOk) d.OKroutine();
}

void TForm4::Button99Click(forms::TObject*) {
    if (Form25a->ShowModal() != forms::mrOk) return;
    Form25a->OKroutine();
    // Whatever the import did: a refused file still leaves the window marked changed.
    startup::run().SettingsChanged = true;
}
