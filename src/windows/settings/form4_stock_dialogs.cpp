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

// The Add and Edit buttons refuse what needs refusing and leave the rest to the dialog's opening
// routines, which the Cost Details window shares.
void TForm4::Button1Click(forms::TObject*) { Form7->openAdd(item_dialog::kFromSettings); }

void TForm4::Button2Click(forms::TObject*) {
    const int i = ListBox1->ItemIndex();
    if (i < 0) {
        item_dialog::refuse("Please select an item to edit");
        return;
    }
    Form7->openEdit(i, item_dialog::kFromSettings);
}

void TForm4::Button36Click(forms::TObject*) { Form12->openAdd(item_dialog::kFromSettings); }

void TForm4::Button37Click(forms::TObject*) {
    const int i = ListBox12->ItemIndex();
    if (i < 0) {
        item_dialog::refuse("Please select an item to edit.");
        return;
    }
    Form12->openEdit(i, item_dialog::kFromSettings);
}

void TForm4::Button60Click(forms::TObject*) { Form31->openAdd(item_dialog::kFromSettings); }

void TForm4::Button61Click(forms::TObject*) {
    const int i = ListBox20->ItemIndex();
    if (i < 0) {
        item_dialog::refuse("Please select an item to edit.");
        return;
    }
    if (ListBox20->Items()[i] == "N.A.") {
        item_dialog::refuse("You cannot modify this item, as it interferes with the rest of this program.");
        return;
    }
    Form31->openEdit(i, item_dialog::kFromSettings);
}

void TForm4::Button99Click(forms::TObject*) {
    if (Form25a->ShowModal() != forms::mrOk) return;
    Form25a->OKroutine();
    // Whatever the import did: a refused file still leaves the window marked changed.
    startup::run().SettingsChanged = true;
}
