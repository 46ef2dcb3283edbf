/*
 * Connects the Add and Edit buttons of the Settings Details window to the costed item dialogs. An
 * Add handler opens its dialog directly; an Edit handler first takes the selected index of its
 * list and goes no further when nothing is selected or the item is protected. That index is all a
 * dialog receives about the item, so it has to come from the list the dialog edits. Each call
 * passes kFromSettings as the opener.
 */
#include "windows/settings/form4.h"

#include "forms/handler.h"
#include "forms/std_controls.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form27.h"
#include "windows/settings/form37.h"
#include "windows/settings/form41.h"
#include "windows/settings/form42.h"
#include "windows/settings/form43.h"
#include "windows/settings/form46.h"
#include "windows/settings/form47.h"
#include "windows/settings/item_dialog.h"

namespace {

using item_dialog::kFromSettings;

// The selected item of an Edit button's list, or -1 after telling the user to select one.
int selectedToEdit(const forms::TListBox* list) {
    const int i = list->ItemIndex();
    if (i < 0) cost_dialogs::refuse("Please select an item to edit.");
    return i;
}

// A selected "N.A." of the costed finishing lists: other parts of the program rely on it.
bool refusesNotApplicable(const forms::TListBox* list) {
    // With nothing selected this returns false without a message, leaving that case to
    // selectedToEdit, so a click brings up one box at most. The index is tested first because -1
    // must not reach Items().
    const int i = list->ItemIndex();
    if (i < 0 || list->Items()[i] != "N.A.") return false;
    cost_dialogs::refuse("Please note you cannot edit this item as it interferes with other parts of this program");
    return true;
}

}  // namespace

// Needs the buttons to exist already, as each pointer is dereferenced here. A new dialog button
// needs its pair in this table, or its click does nothing.
void TForm4::wireCostDialogs() {
    const std::pair<forms::TButton*, void (TForm4::*)(forms::TObject*)> buttons[] = {
        {Button76, &TForm4::Button76Click}, {Button77, &TForm4::Button77Click}, {Button79, &TForm4::Button79Click},
        {Button80, &TForm4::Button80Click}, {Button9a, &TForm4::Button9aClick}, {Button10, &TForm4::Button10Click},
        {Button12, &TForm4::Button12Click}, {Button13, &TForm4::Button13Click}, {Button87, &TForm4::Button87Click},
        {Button88, &TForm4::Button88Click}, {Button96, &TForm4::Button96Click}, {Button97, &TForm4::Button97Click},
        {Button84, &TForm4::Button84Click}, {Button85, &TForm4::Button85Click}, {Button93, &TForm4::Button93Click},
        {Button94, &TForm4::Button94Click},
    };
    for (const auto& [button, click] : buttons) button->OnClick = forms::handler(this, click);
}

void TForm4::Button76Click(forms::TObject*) { Form27->openAdd(kFromSettings); }

void TForm4::Button77Click(forms::TObject*) {
    if (const int i = selectedToEdit(ListBox25); i >= 0) Form27->openEdit(i, kFromSettings);
}

void TForm4::Button79Click(forms::TObject*) { Form46->openAdd(kFromSettings); }

// Form46 reads size, CTP and cost from the lists parallel to ListBox26 at this same index.
void TForm4::Button80Click(forms::TObject*) {
    if (const int i = selectedToEdit(ListBox26); i >= 0) Form46->openEdit(i, kFromSettings);
}

void TForm4::Button9aClick(forms::TObject*) { Form41->openAdd(kFromSettings); }

// "Ship by Courier" and "Other" are found by name by the job window and the shipping page.
void TForm4::Button10Click(forms::TObject*) {
    // The protected names are tested before the general selection test. With no selection the
    // block is skipped and selectedToEdit below gives the message.
    if (const int i = ListBox3->ItemIndex(); i >= 0) {
        const std::string& name = ListBox3->Items()[i];
        if (name == "Ship by Courier" || name == "Other") {
            std::string message =
                "Please note you cannot rename this detail, as it interferes with other areas of this program. ";
            // Only the courier item gets the extra hint, because its costs are kept on the
            // shipping page.
            if (name == "Ship by Courier") message += " To change the shipping costs, please click on the Shipping Tab";
            cost_dialogs::refuse(message);
            return;
        }
    }
    if (const int i = selectedToEdit(ListBox3); i >= 0) Form41->openEdit(i, kFromSettings);
}

void TForm4::Button12Click(forms::TObject*) { Form37->openAdd(kFromSettings); }

void TForm4::Button13Click(forms::TObject*) {
    if (const int i = selectedToEdit(ListBox4); i >= 0) Form37->openEdit(i, kFromSettings);
}

// Form42 serves two lists, told apart by the last argument: false goes with ListBox28, true with
// ListBox31. Add and Edit of one list have to pass the same value.
void TForm4::Button87Click(forms::TObject*) { Form42->openAdd(kFromSettings, false); }

void TForm4::Button88Click(forms::TObject*) {
    if (const int i = selectedToEdit(ListBox28); i >= 0) Form42->openEdit(i, kFromSettings, false);
}

void TForm4::Button96Click(forms::TObject*) { Form42->openAdd(kFromSettings, true); }

void TForm4::Button97Click(forms::TObject*) {
    // Runs before selectedToEdit, so a selected "N.A." never opens the dialog.
    if (refusesNotApplicable(ListBox31)) return;
    if (const int i = selectedToEdit(ListBox31); i >= 0) Form42->openEdit(i, kFromSettings, true);
}

void TForm4::Button84Click(forms::TObject*) { Form43->openAdd(kFromSettings); }

void TForm4::Button85Click(forms::TObject*) {
    if (refusesNotApplicable(ListBox27)) return;
    if (const int i = selectedToEdit(ListBox27); i >= 0) Form43->openEdit(i, kFromSettings);
}

void TForm4::Button93Click(forms::TObject*) { Form47->openAdd(kFromSettings); }

void TForm4::Button94Click(forms::TObject*) {
    // The same guard for the lamination list; any other roll opens with only its cost editable, as
    // Form47's fillFields disables the rest.
    if (refusesNotApplicable(ListBox30)) return;
    if (const int i = selectedToEdit(ListBox30); i >= 0) Form47->openEdit(i, kFromSettings);
}
