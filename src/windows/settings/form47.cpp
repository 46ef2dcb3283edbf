#include "windows/settings/form47.h"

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

TForm47* Form47 = nullptr;

namespace {

constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 150;

}  // namespace

TForm47::TForm47(forms::TComponent* owner) : forms::TForm(owner, "TForm47", "Form47") {
    setCaption("Lamination Details");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 360, 260);

    const forms::layout::Builder ui(*this);
    auto row = [&](forms::TLabel*& label, const char* labelName, const char* caption, forms::TEdit*& edit,
                   const char* editName, int top, bool mandatory) {
        label = ui.label(this, labelName, caption, kLabelLeft, top + 3, 130);
        if (mandatory) label->setFontColor(forms::clRed);
        edit = ui.edit(this, editName, kFieldLeft, top, 180);
    };
    row(Label2, "Label2", "Roll Width *:", Edit1, "Edit1", 16, true);
    row(Label1, "Label1", "Thickness (micron) *:", Edit2, "Edit2", 44, true);
    row(Label5, "Label5", "Roll Length *:", Edit3, "Edit3", 72, true);
    row(Label6, "Label6", "Cost per Roll *:", Edit4, "Edit4", 100, true);
    row(Label7, "Label7", "Details:", Edit5, "Edit5", 128, false);
    ui.label(this, "Label8", "* Mandatory Fields", kLabelLeft, 160)->setFontColor(forms::clRed);
    Label3 = ui.label(this, "Label3", "", 150, 160);
    Label4 = ui.label(this, "Label4", "", 200, 160);
    Label3->setVisible(false);
    Label4->setVisible(false);

    Button1 = ui.button(this, "Button1", "OK", 170, 184);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 255, 184);
    Button2->setCancel(true);
    Edit1->setTabOrder(0);
    wire();
}

void TForm47::wire() {
    Button1->OnClick = forms::handler(this, &TForm47::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm47::Button2Click);
}

std::string TForm47::rollName(const std::string& measurementSystem, const std::string& width, const std::string& length,
                              const std::string& thickness, const std::string& details) {
    if (measurementSystem == "Metric") return width + "mm x " + length + "m, " + thickness + "micron thick, " + details;
    return width + "\" x " + length + "', " + thickness + "mil thick, " + details;
}

void TForm47::Button1Click(forms::TObject*) {
    using cost_dialogs::refuse;
    if (!rtl::isNumberText(Edit2->Text())) return refuse("Invalid Input for Thickness");
    if (!rtl::isNumberText(Edit1->Text())) return refuse("Invalid Input for Roll Width");
    if (!rtl::isNumberText(Edit3->Text())) return refuse("Invalid Input for Roll Length");
    if (!rtl::isNumberText(Edit4->Text())) return refuse("Invalid Input for Cost per Roll");
    // The details end the roll's name: a line break would shift every later line of the settings
    // file.
    if (!startup::storableValue(Edit5->Text())) return refuse("Invalid Input for Details");
    if (Edit4->Text() == "0.00" &&
        !cost_dialogs::confirmed("You currently have a Cost per Roll of 0.00. Is this correct?"))
        return;
    setModalResult(forms::mrOk);
}

void TForm47::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

void TForm47::OKroutine() {
    TForm4& settings = *Form4;
    TForm9& costs = *Form9;
    const std::string width = Edit1->Text();
    const std::string thickness = Edit2->Text();
    const std::string length = Edit3->Text();
    const std::string cost = rtl::MoneyText(Edit4->Text());
    const std::string details = Edit5->Text();
    const std::string name = rollName(settings.ComboBox32->Text(), width, length, thickness, details);
    const item_dialog::ItemLists lists{
        settings.ListBox30,
        {settings.ListBox30a, settings.ListBox30b, settings.ListBox30c, settings.ListBox30d, settings.ListBox30e},
        {settings.ComboBox51, costs.ComboBox11}};
    const std::vector<std::string> values = {width, thickness, length, cost, details};
    const std::vector<std::string> row = {thickness, width, length, cost, details};
    if (Caption() == "Add Lamination Details") {
        item_dialog::appendItem(lists, name, values);
        item_dialog::appendGridRow(*costs.StringGrid11, row);
    } else if (Caption() == "Edit Lamination Details") {
        const int i = item_dialog::editedIndex(OpenerLabel()->Caption(), *settings.ListBox30, *costs.StringGrid11);
        if (i >= 0) {
            // Saved jobs name the roll as it is stored. A roll added under the other measurement
            // system keeps that name; only its cost changes.
            const std::string stored = settings.ListBox30->Items()[i];
            item_dialog::replaceItem(lists, i, stored, values);
            if (!DefaultMarker()->Caption().empty()) {
                settings.ComboBox51->setText(stored);
                costs.ComboBox11->setText(stored);
            }
            item_dialog::setGridRow(*costs.StringGrid11, i + 1, row);
        }
    }
    startup::run().SettingsChanged = true;
}
