/*
 * Builds the dialog for one lamination roll and turns its five edits into a stored item. The
 * constructor makes the controls and connects the buttons; the overrides then supply ItemDialog
 * with the tests, the target lists and the finished item. Form4 provides the lists and the
 * measurement system, Form9 the grid and a further combo, so both windows have to exist before
 * those overrides run.
 */
#include "windows/settings/form47.h"

#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm47* Form47 = nullptr;

namespace {

constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 150;

}  // namespace

TForm47::TForm47(forms::TComponent* owner)
    : ItemDialog(owner, "TForm47", "Form47", {{"Add Lamination Details", "Edit Lamination Details"}}) {
    setCaption("Lamination Details");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 360, 260);

    const forms::layout::Builder ui(*this);
    // Label and edit are references to the member pointers, so each call below fills the two
    // members it names. The label sits 3 lower than its edit.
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
    buildMarkers(ui, Label3, "Label3", 150, Label4, "Label4", 200, 160);
    buildButtons(ui, "OK", 170, 184);
    Edit1->setTabOrder(0);
    wire();
}

void TForm47::wire() {
    Button1->OnClick = forms::handler(this, &TForm47::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm47::Button2Click);
}

// Joins the texts as they are, without converting or tidying numbers. Metric with 320, 200, 25 and
// Gloss gives "320mm x 200m, 25micron thick, Gloss"; any other system gives the inch, foot and mil
// form. Empty details leave the name ending in ", ".
std::string TForm47::rollName(const std::string& measurementSystem, const std::string& width, const std::string& length,
                              const std::string& thickness, const std::string& details) {
    if (measurementSystem == "Metric") return width + "mm x " + length + "m, " + thickness + "micron thick, " + details;
    return width + "\" x " + length + "', " + thickness + "mil thick, " + details;
}

std::vector<item_dialog::Check> TForm47::checks() {
    auto number = [](const forms::TEdit* f) { return rtl::isNumberText(f->Text()); };
    return {
        {nullptr, number(Edit2), "Invalid Input for Thickness"},
        {nullptr, number(Edit1), "Invalid Input for Roll Width"},
        {nullptr, number(Edit3), "Invalid Input for Roll Length"},
        {nullptr, number(Edit4), "Invalid Input for Cost per Roll"},
        // The details end the roll's name: a line break would shift every later line of the
        // settings file.
        {nullptr, startup::storableValue(Edit5->Text()), "Invalid Input for Details"},
        item_dialog::zeroQuestion(*Edit4, "You currently have a Cost per Roll of 0.00. Is this correct?"),
    };
}

// The five value lists run in parallel with ListBox30: fillFields reads width, thickness, length,
// cost and details from them at one index, so their order has to stay that of the first value list
// in item().
item_dialog::ItemLists TForm47::lists() const {
    const TForm4& settings = *Form4;
    return {settings.ListBox30,
            {settings.ListBox30a, settings.ListBox30b, settings.ListBox30c, settings.ListBox30d, settings.ListBox30e},
            {settings.ComboBox51, Form9->ComboBox11}};
}

forms::TStringGrid& TForm47::grid() const { return *Form9->StringGrid11; }

item_dialog::Item TForm47::item() {
    const std::string width = Edit1->Text();
    const std::string thickness = Edit2->Text();
    const std::string length = Edit3->Text();
    const std::string cost = rtl::MoneyText(Edit4->Text());
    const std::string details = Edit5->Text();
    // The name uses the measurement system chosen at this moment. The two value lists differ only
    // at the start: width first in one, thickness first in the other.
    return {rollName(Form4->ComboBox32->Text(), width, length, thickness, details),
            {width, thickness, length, cost, details},
            {thickness, width, length, cost, details}};
}

// Saved jobs name the roll as it is stored. A roll added under the other measurement system keeps
// that name; only its cost changes.
void TForm47::writeEdited(int index, const item_dialog::Item& item) {
    // The item built from the fields may carry a name in the wrong units: a roll stored as 12" x
    // 500' would become 12mm x 500m under Metric. The copy takes the name already at this index
    // before the base class writes it.
    item_dialog::Item stored = item;
    stored.name = lists().names->Items()[index];
    ItemDialog::writeEdited(index, stored);
}
