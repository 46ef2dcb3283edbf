/*
 * Runs one dialog for two separate lists, binding processes and custom processes, which share the
 * same three fields. The caption decides which list is meant: isCustom() reads it, and lists(),
 * grid() and the name message in checks() follow the answer. item() is the same for both, since
 * the two lists store the same columns.
 */
#include "windows/settings/form42.h"

#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm42* Form42 = nullptr;

// The order of the caption pairs matters: modeSet() gives 0 for binding and 1 for custom, so
// swapping the pairs would swap the modes.
TForm42::TForm42(forms::TComponent* owner)
    : ItemDialog(owner, "TForm42", "Form42",
                 {{"Add Binding Process", "Edit Binding Process"}, {"Add Custom Process", "Edit Custom Process"}}) {
    setCaption("Form42");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 360, 200);

    const forms::layout::Builder ui(*this);
    auto red = [](forms::TLabel* label) {
        label->setFontColor(forms::clRed);
        return label;
    };
    Label1 = red(ui.label(this, "Label1", "Binding Name *:", 16, 19));
    Edit2 = ui.edit(this, "Edit2", 120, 16, 210);
    // The edit numbers do not follow the rows: Edit2 is the name, Edit1 the set-up cost and Edit3
    // the cost per item.
    Label2 = red(ui.label(this, "Label2", "Setup Cost *:", 16, 47));
    Edit1 = ui.edit(this, "Edit1", 120, 44, 100);
    Label5 = red(ui.label(this, "Label5", "Cost per Item *:", 16, 75));
    Edit3 = ui.edit(this, "Edit3", 120, 72, 100);
    ui.label(this, "Label6", "* Mandatory Fields", 16, 104)->setFontColor(forms::clRed);
    buildMarkers(ui, Label3, "Label3", 150, Label4, "Label4", 200, 104);
    buildButtons(ui, "OK", 170, 128);
    Edit2->setTabOrder(0);
    wire();
}

void TForm42::wire() {
    Button1->OnClick = forms::handler(this, &TForm42::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm42::Button2Click);
}

// Compares whole captions, so these strings must stay identical to the custom pair given to the
// constructor. Any other caption, including the initial "Form42", counts as binding.
bool TForm42::isCustom() const { return Caption() == "Add Custom Process" || Caption() == "Edit Custom Process"; }

// An empty name, "#" or a line break would end the list or shift every later line of the settings
// file.
std::vector<item_dialog::Check> TForm42::checks() {
    using item_dialog::zeroQuestion;
    return {
        {Edit2, startup::storable(Edit2->Text()),
         isCustom() ? "Invalid Input for Custom Process" : "Invalid Input for Binding Name"},
        {Edit1, rtl::isNumberText(Edit1->Text()), "Invalid Input for Setup Cost"},
        {Edit3, rtl::isNumberText(Edit3->Text()), "Invalid Input for Cost per Item"},
        zeroQuestion(*Edit1, "You currently have a Setup Cost of 0.00. Is this correct?"),
        zeroQuestion(*Edit3, "You currently have a Cost per 1000 of 0.00. Is this correct?"),
    };
}

// The binding or custom process list, by the caption.
item_dialog::ItemLists TForm42::lists() const {
    // In both branches the "a" list holds set-up costs and the "b" list costs per item, the order
    // in which item() gives its values and fillFields() reads its columns.
    const TForm4& settings = *Form4;
    if (isCustom())
        return {
            settings.ListBox31, {settings.ListBox31a, settings.ListBox31b}, {settings.ComboBox52, Form9->ComboBox12}};
    return {settings.ListBox28, {settings.ListBox28a, settings.ListBox28b}, {settings.ComboBox49, Form9->ComboBox7}};
}

// Uses the same test as lists(), so the grid and the lists switch together.
forms::TStringGrid& TForm42::grid() const { return isCustom() ? *Form9->StringGrid12 : *Form9->StringGrid9; }

// StrToFloat needs number text, which checks() tests for in Edit3. The two costs go through
// different formatters, so their texts are not interchangeable.
item_dialog::Item TForm42::item() {
    const std::string name = Edit2->Text();
    const std::string setup = rtl::MoneyText(Edit1->Text());
    const std::string perItem = rtl::MoneyText4(rtl::StrToFloat(Edit3->Text()));
    return {name, {setup, perItem}, {name, setup, perItem}};
}
