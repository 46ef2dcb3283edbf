#include "windows/settings/form31.h"

#include "costing/tallies.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm31* Form31 = nullptr;

TForm31::TForm31(forms::TComponent* owner) : forms::TForm(owner, "TForm31", "Form31") {
    setCaption("Form31");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 330, 160);

    const forms::layout::Builder ui(*this);
    Label2 = ui.label(this, "Label2", "Ink *:", 16, 19);
    Label2->setFontColor(forms::clRed);
    ComboBox2 = ui.edit(this, "ComboBox2", 130, 16, 170);
    Label5 = ui.label(this, "Label5", "Cost per Kg *:", 16, 52, 110);
    Label5->setFontColor(forms::clRed);
    Edit3 = ui.edit(this, "Edit3", 130, 49, 170);
    ui.label(this, "Label4", "* Mandatory Fields", 16, 84)->setFontColor(forms::clRed);
    Label3 = ui.label(this, "Label3", "", 130, 84);
    Label1 = ui.label(this, "Label1", "", 180, 84);
    Label3->setVisible(false);
    Label1->setVisible(false);

    Button1 = ui.button(this, "Button1", "OK", 140, 100);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 225, 100);
    Button2->setCancel(true);
    ComboBox2->setTabOrder(0);
    wire();
}

void TForm31::wire() {
    Button1->OnClick = forms::handler(this, &TForm31::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm31::Button2Click);
}

void TForm31::Button1Click(forms::TObject*) {
    using namespace item_dialog;
    const std::string name = ComboBox2->Text();
    // "#" or a line break in the name would end the ink list or shift every later settings line.
    if (isUnchosen(name) || !startup::storable(name)) {
        ComboBox2->SetFocus();
        refuse(invalidInput(*Label2, 3));
        return;
    }
    if (!rtl::isNumberText(Edit3->Text())) {
        Edit3->SetFocus();
        refuse(invalidInput(*Label5, 3));
        return;
    }
    if (!zeroCostAccepted(Edit3->Text())) {
        Edit3->SetFocus();
        return;
    }
    startup::run().SettingsChanged = true;
    setModalResult(forms::mrOk);
}

void TForm31::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

void TForm31::OKroutine() {
    TForm4& settings = *Form4;
    TForm9& costs = *Form9;
    const std::string name = ComboBox2->Text();
    Edit3->setText(rtl::MoneyText(Edit3->Text()));
    const std::string price = Edit3->Text();
    if (Caption() == "Add Ink Detail") {
        item_dialog::appendItem({settings.ListBox20, {settings.ListBox20a}, {settings.ComboBox20, costs.ComboBox3}},
                                name, {price});
        item_dialog::appendGridRow(*costs.StringGrid6, {name, price});
    } else if (Caption() == "Edit Ink Detail") {
        const int i = item_dialog::editedIndex(OpenerLabel()->Caption(), *settings.ListBox20, *costs.StringGrid6, 0);
        // Item 0 is the fixed "N.A.", which has no grid row and whose price stays "0.00".
        if (i >= 1) {
            if (i < settings.ListBox20a->Items().Count()) settings.ListBox20a->Items().setStrings(i, price);
            item_dialog::setGridRow(*costs.StringGrid6, i, {name, price});
            if (!DefaultMarker()->Caption().empty()) {
                settings.ComboBox20->setText(name);
                costs.ComboBox3->setText(name);
            }
        }
    }
    // Only an open job sheet has slots to price; the empty slots of no sheet are no numbers.
    if (Form1->JobSheetOpen) costing::e_tally_13b("g");
}
