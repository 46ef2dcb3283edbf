/*
 * Collects the name, costing method and cost of one printing mode and puts them into the lists of
 * the press dialog, Form11. Button1Click checks the fields, marks the settings changed and closes;
 * OKroutine is a separate step that fills the lists and, with a job sheet open, runs the tally.
 * The caption, compared as text, tells OKroutine whether to add or edit, so it has to be set
 * before that routine runs. The press dialog's lists are parallel: one index stands for the same
 * mode in each.
 */
#include "windows/settings/form61.h"

#include "costing/tallies.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "startup/press_options.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"
#include "windows/settings/form11.h"
#include "windows/settings/item_dialog.h"

TForm61* Form61 = nullptr;

TForm61::TForm61(forms::TComponent* owner) : forms::TForm(owner, "TForm61", "Form61") {
    setCaption("Add Printing Mode");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 330, 190);

    const forms::layout::Builder ui(*this);
    ui.label(this, "Label1", "Mode Name *:", 16, 19)->setFontColor(forms::clRed);
    Edit2 = ui.edit(this, "Edit2", 120, 16, 180);
    ui.label(this, "Label2", "Costing Method:", 16, 47);
    ComboBox1 = ui.combo(this, "ComboBox1", 120, 44, 180,
                         {"Linear Foot", "Linear Metre", "Square Foot", "Square Metre"}, "Linear Metre");
    ui.label(this, "Label3", "Cost *:", 16, 75)->setFontColor(forms::clRed);
    Edit3 = ui.edit(this, "Edit3", 120, 72, 180, "0.00");
    ui.label(this, "Label4", "* Mandatory Fields", 16, 110)->setFontColor(forms::clRed);
    Button1 = ui.button(this, "Button1", "OK", 140, 124);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 225, 124);
    Button2->setCancel(true);
    Edit2->setTabOrder(0);
    wire();
}

void TForm61::wire() {
    ComboBox1->OnChange = forms::handler(this, &TForm61::ComboBox1Change);
    Button1->OnClick = forms::handler(this, &TForm61::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm61::Button2Click);
}

void TForm61::ComboBox1Change(forms::TObject*) {
    // The text is compared with the items because the combo's text need not be one of them; OK
    // repeats the test, as this handler leaves the bad text in place.
    if (ComboBox1->Items().IndexOfExact(ComboBox1->Text()) >= 0) return;
    item_dialog::refuse("Invalid Input for Costing Method");
    ComboBox1->SetFocus();
}

// The chain stops at the first bad field, so one press of OK reports one fault, in the order name,
// method, cost.
void TForm61::Button1Click(forms::TObject*) {
    const std::string name = Edit2->Text();
    forms::TWinControl* failed = nullptr;
    std::string message;
    // The mode is stored among fields joined by "|": a "|" in its name would shift every later
    // field and price the press with another mode's cost.
    if (name.empty() || name.find('|') != std::string::npos || !startup::storableValue(name)) {
        failed = Edit2;
        message = "Invalid Input for Mode Name";
    } else if (ComboBox1->Items().IndexOfExact(ComboBox1->Text()) < 0) {
        failed = ComboBox1;
        message = "Invalid Input for Costing Method";
    } else if (!rtl::isNumberText(Edit3->Text())) {
        failed = Edit3;
        message = "Invalid Input for Cost";
    }
    if (failed) {
        failed->SetFocus();
        item_dialog::refuse(message);
        return;
    }
    // Asked once the fields have passed. If the cost is not accepted, the dialog stays open and
    // the settings are not marked changed.
    if (!item_dialog::zeroCostAccepted(Edit3->Text())) return;
    startup::run().SettingsChanged = true;
    setModalResult(forms::mrOk);
}

void TForm61::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

void TForm61::OKroutine() {
    TForm11& press = *Form11;
    // Put into money form before the mode is built, so the joined line and the cost list hold the
    // same text.
    Edit3->setText(rtl::MoneyText(Edit3->Text()));
    const startup::PrintingMode mode{Edit2->Text(), ComboBox1->Text(), Edit3->Text()};
    const std::string line = startup::modeLine(mode);
    // A caption that is neither of the two texts leaves the lists alone, though the cost field is
    // still reformatted and the tally below still runs.
    if (Caption() == "Add Printing Mode") {
        // One entry goes to the end of each of the five lists, which keeps their indexes in step.
        press.ListBox7->Items().Add(line);
        press.ComboBox7->Items().Add(line);
        press.ListBox1->Items().Add(mode.name);
        press.ListBox2->Items().Add(mode.method);
        press.ListBox3->Items().Add(mode.cost);
    } else if (Caption() == "Edit Printing Mode") {
        // The line selected in the press dialog is the mode being edited. With no selection the
        // index is -1 and nothing is rewritten.
        const int i = press.ListBox7->ItemIndex();
        if (i >= 0 && i < press.ListBox7->Items().Count()) {
            press.ListBox7->Items().setStrings(i, line);
            // The default keeps the line it had until the user picks it again.
            const std::string chosen = press.ComboBox7->Text();
            // The combo is refilled from the list, so both offer the same lines in the same order.
            // Replacing the items can disturb the combo's text, so it is saved before and put back
            // after.
            press.ComboBox7->Items().Assign(press.ListBox7->Items());
            press.ComboBox7->setText(chosen);
            // Fields and lists pair up by position: name, method, cost. Each list's own length is
            // tested, so a list with two entries is skipped when index 2 is edited.
            const std::string fields[] = {mode.name, mode.method, mode.cost};
            forms::TListBox* lists[] = {press.ListBox1, press.ListBox2, press.ListBox3};
            for (int k = 0; k < 3; ++k)
                if (i < lists[k]->Items().Count()) lists[k]->Items().setStrings(i, fields[k]);
        }
    }
    // Only an item open in an editor of an open sheet has a printing row to price.
    if (Form1->JobSheetOpen) costing::e_tally_6("l");
}
