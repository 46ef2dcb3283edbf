#include "windows/settings/form31.h"

#include "costing/tallies.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm31* Form31 = nullptr;

TForm31::TForm31(forms::TComponent* owner)
    : ItemDialog(owner, "TForm31", "Form31", {{"Add Ink Detail", "Edit Ink Detail"}}) {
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
    buildMarkers(ui, Label3, "Label3", 130, Label1, "Label1", 180, 84);
    buildButtons(ui, "OK", 140, 100);
    ComboBox2->setTabOrder(0);
    wire();
}

void TForm31::wire() {
    Button1->OnClick = forms::handler(this, &TForm31::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm31::Button2Click);
}

std::vector<item_dialog::Check> TForm31::checks() {
    using namespace item_dialog;
    const std::string name = ComboBox2->Text();
    // "#" or a line break in the name would end the ink list or shift every later settings line.
    return {
        {ComboBox2, !isUnchosen(name) && startup::storable(name), invalidInput(*Label2, 3)},
        {Edit3, rtl::isNumberText(Edit3->Text()), invalidInput(*Label5, 3)},
        zeroQuestion(*Edit3, kZeroCost, Edit3),
    };
}

item_dialog::ItemLists TForm31::lists() const {
    const TForm4& settings = *Form4;
    return {settings.ListBox20, {settings.ListBox20a}, {settings.ComboBox20, Form9->ComboBox3}};
}

forms::TStringGrid& TForm31::grid() const { return *Form9->StringGrid6; }

item_dialog::Item TForm31::item() {
    const std::string name = ComboBox2->Text();
    Edit3->setText(rtl::MoneyText(Edit3->Text()));
    const std::string price = Edit3->Text();
    return {name, {price}, {name, price}};
}

// An edit changes the price only, the name being locked. Item 0 is the fixed "N.A.", which has no
// grid row and whose price stays "0.00".
void TForm31::writeEdited(int index, const item_dialog::Item& item) {
    if (index < 1) return;
    const TForm4& settings = *Form4;
    if (index < settings.ListBox20a->Items().Count()) settings.ListBox20a->Items().setStrings(index, item.values[0]);
    item_dialog::setGridRow(grid(), index, item.row);
    if (!DefaultMarker()->Caption().empty()) {
        settings.ComboBox20->setText(item.name);
        Form9->ComboBox3->setText(item.name);
    }
}

void TForm31::written() {
    // Only an open job sheet has slots to price; the empty slots of no sheet are no numbers.
    if (Form1->JobSheetOpen) costing::e_tally_13b("g");
}
