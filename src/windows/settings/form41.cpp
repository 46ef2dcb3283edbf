/*
 * Builds the delivery dialog and supplies what ItemDialog needs to handle a delivery. checks()
 * judges the two fields, item() turns them into the texts to store, and lists() and grid() say
 * where those texts belong. Once an item is stored, written() brings the open job sheet up to
 * date. Form4 and Form9 are read directly, so both windows must exist before these methods run.
 */
#include "windows/settings/form41.h"

#include "costing/tallies.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "windows/main/form1.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm41* Form41 = nullptr;

TForm41::TForm41(forms::TComponent* owner)
    : ItemDialog(owner, "TForm41", "Form41", {{"Add Delivery Detail", "Edit Delivery Detail"}}) {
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
    buildMarkers(ui, Label3, "Label3", 150, Label1, "Label1", 200, 76);
    buildButtons(ui, "OK", 170, 100);
    // wire() writes through Button1 and Button2, so it comes after the controls are built.
    wire();
}

void TForm41::wire() {
    Button1->OnClick = forms::handler(this, &TForm41::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm41::Button2Click);
}

// An empty name, "#" or a line break would end the list or shift every later line of the settings
// file.
std::vector<item_dialog::Check> TForm41::checks() {
    // The flags are worked out as the list is built, so they describe the fields at this moment;
    // changed text needs a fresh call.
    return {
        {Edit1, startup::storable(Edit1->Text()), "Invalid Input for Delivery"},
        {Edit3, rtl::isNumberText(Edit3->Text()), "Invalid Input for Cost"},
    };
}

// ListBox3a runs parallel to ListBox3: entry i is the cost of name i.
item_dialog::ItemLists TForm41::lists() const {
    const TForm4& settings = *Form4;
    return {settings.ListBox3, {settings.ListBox3a}, {settings.ComboBox3, Form9->ComboBox9}};
}

forms::TStringGrid& TForm41::grid() const { return *Form9->StringGrid8; }

// The cost is formatted once, so the cost list and the grid row receive the same text.
item_dialog::Item TForm41::item() {
    const std::string name = Edit1->Text();
    const std::string cost = rtl::MoneyText(Edit3->Text());
    return {name, {cost}, {name, cost}};
}

// The job window and the shipping page find "Other" by name, so an edit never writes it as a
// name; the cost still changes.
void TForm41::writeEdited(int index, const item_dialog::Item& item) {
    // The match is exact: "other" in lower case takes the ordinary path.
    if (item.name != "Other") return ItemDialog::writeEdited(index, item);
    const TForm4& settings = *Form4;
    const std::string& cost = item.values[0];
    cost_dialogs::refuse("Please note that the name 'Other' cannot be renamed");
    // The cost list can be shorter than the name list; then this write is skipped, while the grid
    // still gets the cost.
    if (index < settings.ListBox3a->Items().Count()) settings.ListBox3a->Items().setStrings(index, cost);
    if (!DefaultMarker()->Caption().empty()) {
        settings.ComboBox3->setText(item.name);
        Form9->ComboBox9->setText(item.name);
    }
    // Grid rows run one ahead of list indexes: index 2 is row 3. Column 0, the name, is left
    // alone.
    grid().setCells(1, index + 1, cost);
}

void TForm41::written() {
    if (Form1->JobSheetOpen) costing::e_tally_6("g");
}
