/*
 * Opens the item dialogs behind two of the window's lists, Form11 for ListBox6 and Form59 for
 * ListBox32. Each list has an add button and an edit button; the edit buttons pass the selected
 * index on and refuse when nothing is selected. kFromSettings goes with every call as the place it
 * came from.
 */
#include "windows/settings/form4.h"

#include "forms/handler.h"
#include "forms/std_controls.h"
#include "startup/run_state.h"
#include "windows/settings/form11.h"
#include "windows/settings/form59.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

void TForm4::wirePressDialogs() {
    Button18->OnClick = forms::handler(this, &TForm4::Button18Click);
    Button19->OnClick = forms::handler(this, &TForm4::Button19Click);
    Button100->OnClick = forms::handler(this, &TForm4::Button100Click);
    Button101->OnClick = forms::handler(this, &TForm4::Button101Click);
    Button100->OnExit = forms::handler(this, &TForm4::Button100Exit);
}

void TForm4::Button18Click(forms::TObject*) { Form11->openAdd(item_dialog::kFromSettings); }

void TForm4::Button19Click(forms::TObject*) {
    const int i = ListBox6->ItemIndex();
    if (i < 0) {
        item_dialog::refuse("Please select an item to edit.");
        return;
    }
    Form11->openEdit(i, item_dialog::kFromSettings);
}

void TForm4::Button100Click(forms::TObject*) { Form59->openAdd(item_dialog::kFromSettings); }

void TForm4::Button101Click(forms::TObject*) {
    const int i = ListBox32->ItemIndex();
    if (i < 0) {
        item_dialog::refuse("Please select an item to edit.");
        return;
    }
    Form59->openEdit(i, item_dialog::kFromSettings);
}

// Runs when the focus leaves the button, whether or not it was pressed, so passing through it
// already counts as a change.
void TForm4::Button100Exit(forms::TObject*) {
    startup::run().SettingsChanged = true;
    Form9->ComboBox13->setText(ComboBox54->Text());
}
