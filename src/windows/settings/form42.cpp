#include "windows/settings/form42.h"

#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "startup/run_state.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm42* Form42 = nullptr;

TForm42::TForm42(forms::TComponent* owner) : forms::TForm(owner, "TForm42", "Form42") {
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
    Label2 = red(ui.label(this, "Label2", "Setup Cost *:", 16, 47));
    Edit1 = ui.edit(this, "Edit1", 120, 44, 100);
    Label5 = red(ui.label(this, "Label5", "Cost per Item *:", 16, 75));
    Edit3 = ui.edit(this, "Edit3", 120, 72, 100);
    ui.label(this, "Label6", "* Mandatory Fields", 16, 104)->setFontColor(forms::clRed);
    Label3 = ui.label(this, "Label3", "", 150, 104);
    Label4 = ui.label(this, "Label4", "", 200, 104);
    Label3->setVisible(false);
    Label4->setVisible(false);

    Button1 = ui.button(this, "Button1", "OK", 170, 128);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 255, 128);
    Button2->setCancel(true);
    Edit2->setTabOrder(0);
    wire();
}

void TForm42::wire() {
    Button1->OnClick = forms::handler(this, &TForm42::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm42::Button2Click);
}

bool TForm42::isCustom() const { return Caption() == "Add Custom Process" || Caption() == "Edit Custom Process"; }

void TForm42::Button1Click(forms::TObject*) {
    using cost_dialogs::confirmed;
    using cost_dialogs::refuseAt;
    // An empty name, "#" or a line break would end the list or shift every later line of the
    // settings file.
    if (!startup::storable(Edit2->Text()))
        return refuseAt(Edit2, isCustom() ? "Invalid Input for Custom Process" : "Invalid Input for Binding Name");
    if (!rtl::isNumberText(Edit1->Text())) return refuseAt(Edit1, "Invalid Input for Setup Cost");
    if (!rtl::isNumberText(Edit3->Text())) return refuseAt(Edit3, "Invalid Input for Cost per Item");
    if (Edit1->Text() == "0.00" && !confirmed("You currently have a Setup Cost of 0.00. Is this correct?")) return;
    if (Edit3->Text() == "0.00" && !confirmed("You currently have a Cost per 1000 of 0.00. Is this correct?")) return;
    setModalResult(forms::mrOk);
}

void TForm42::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

void TForm42::OKroutine() {
    TForm4& settings = *Form4;
    TForm9& costs = *Form9;
    const bool custom = isCustom();
    const std::string name = Edit2->Text();
    const std::string setup = rtl::MoneyText(Edit1->Text());
    const std::string perItem = rtl::MoneyText4(rtl::StrToFloat(Edit3->Text()));
    const item_dialog::ItemLists lists = custom ? item_dialog::ItemLists{settings.ListBox31,
                                                                         {settings.ListBox31a, settings.ListBox31b},
                                                                         {settings.ComboBox52, costs.ComboBox12}}
                                                : item_dialog::ItemLists{settings.ListBox28,
                                                                         {settings.ListBox28a, settings.ListBox28b},
                                                                         {settings.ComboBox49, costs.ComboBox7}};
    forms::TStringGrid& grid = custom ? *costs.StringGrid12 : *costs.StringGrid9;
    const std::vector<std::string> row = {name, setup, perItem};

    if (Caption() == "Add Binding Process" || Caption() == "Add Custom Process") {
        item_dialog::appendItem(lists, name, {setup, perItem});
        item_dialog::appendGridRow(grid, row);
    } else if (Caption() == "Edit Binding Process" || Caption() == "Edit Custom Process") {
        const int i = item_dialog::editedIndex(OpenerLabel()->Caption(), *lists.names, grid);
        if (i >= 0) {
            item_dialog::replaceItem(lists, i, name, {setup, perItem});
            if (!DefaultMarker()->Caption().empty())
                for (forms::TComboBox* combo : lists.defaults) combo->setText(name);
            item_dialog::setGridRow(grid, i + 1, row);
        }
    }
    startup::run().SettingsChanged = true;
}
