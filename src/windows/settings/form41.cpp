#include "windows/settings/form41.h"

#include "costing/tallies.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm41* Form41 = nullptr;

TForm41::TForm41(forms::TComponent* owner) : forms::TForm(owner, "TForm41", "Form41") {
    setCaption("Form41");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 360, 170);

    const forms::layout::Builder ui(*this);
    Label2 = ui.label(this, "Label2", "Delivery *:", 16, 19);
    Label2->setFontColor(forms::clRed);
    Edit1 = ui.edit(this, "Edit1", 100, 16, 230);
    Label5 = ui.label(this, "Label5", "Cost *:", 16, 47);
    Label5->setFontColor(forms::clRed);
    Edit3 = ui.edit(this, "Edit3", 100, 44, 100);
    ui.label(this, "Label6", "* Mandatory Fields", 16, 76)->setFontColor(forms::clRed);
    Label3 = ui.label(this, "Label3", "", 150, 76);
    Label1 = ui.label(this, "Label1", "", 200, 76);
    Label3->setVisible(false);
    Label1->setVisible(false);

    Button1 = ui.button(this, "Button1", "OK", 170, 100);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 255, 100);
    Button2->setCancel(true);
    wire();
}

void TForm41::wire() {
    Button1->OnClick = forms::handler(this, &TForm41::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm41::Button2Click);
}

void TForm41::Button1Click(forms::TObject*) {
    // An empty name, "#" or a line break would end the list or shift every later line of the
    // settings file.
    if (!startup::storable(Edit1->Text())) return cost_dialogs::refuseAt(Edit1, "Invalid Input for Delivery");
    if (!rtl::isNumberText(Edit3->Text())) return cost_dialogs::refuseAt(Edit3, "Invalid Input for Cost");
    setModalResult(forms::mrOk);
}

void TForm41::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

void TForm41::OKroutine() {
    TForm4& settings = *Form4;
    TForm9& costs = *Form9;
    const std::string name = Edit1->Text();
    const std::string cost = rtl::MoneyText(Edit3->Text());
    const item_dialog::ItemLists lists{settings.ListBox3, {settings.ListBox3a}, {settings.ComboBox3, costs.ComboBox9}};

    if (Caption() == "Add Delivery Detail") {
        item_dialog::appendItem(lists, name, {cost});
        item_dialog::appendGridRow(*costs.StringGrid8, {name, cost});
    } else if (Caption() == "Edit Delivery Detail") {
        const int i = item_dialog::editedIndex(OpenerLabel()->Caption(), *settings.ListBox3, *costs.StringGrid8);
        if (i >= 0) {
            // The job window and the shipping page find "Other" by name, so an edit never writes it
            // as a name; the cost still changes.
            if (name == "Other") {
                cost_dialogs::refuse("Please note that the name 'Other' cannot be renamed");
                if (i < settings.ListBox3a->Items().Count()) settings.ListBox3a->Items().setStrings(i, cost);
            } else {
                item_dialog::replaceItem(lists, i, name, {cost});
                costs.StringGrid8->setCells(0, i + 1, name);
            }
            if (!DefaultMarker()->Caption().empty()) {
                settings.ComboBox3->setText(name);
                costs.ComboBox9->setText(name);
            }
            costs.StringGrid8->setCells(1, i + 1, cost);
        }
    }
    startup::run().SettingsChanged = true;
    if (Form1->JobSheetOpen) costing::e_tally_6("g");
}
