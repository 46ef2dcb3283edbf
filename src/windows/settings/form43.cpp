/*
 * Builds the outwork company dialog, keeps its fields in step with the chosen delivery kind, and
 * supplies what ItemDialog needs to check and store a company. A radio click leads through
 * applyDeliveryKind(), which enables the cost or the destination, and the enabled state of the
 * destination then steers checks(). item() gathers the texts for four parallel lists, while the
 * grid row is derived separately by gridRow(). After a save, written() reprices the shipping lines
 * of an open job sheet.
 */
#include "windows/settings/form43.h"

#include "costing/outwork_shipping.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/cost_tables.h"
#include "startup/item_text.h"
#include "windows/main/form1.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm43* Form43 = nullptr;

namespace {

// These texts are both the button captions and the values stored in the delivery kind list. The
// form's opening code compares stored entries with the literal "Ship by Courier", so a change here
// must be made there too, and entries already stored would no longer match.
constexpr const char* kCourier = "Ship by Courier";
constexpr const char* kOther = "Other Delivery";

}  // namespace

TForm43::TForm43(forms::TComponent* owner)
    : ItemDialog(owner, "TForm43", "Form43", {{"Add Outwork Company", "Edit Outwork Company"}}) {
    setCaption("Outwork Companies");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 370, 290);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Outwork Company *:", 16, 19);
    Edit1 = ui.edit(this, "Edit1", 160, 16, 190);
    RadioGroup1 = ui.group(this, "RadioGroup1", "Outwork Delivery:", 16, 44, 334, 44);
    RadioButton1 = ui.place<forms::TRadioButton>(RadioGroup1, "RadioButton1", 12, 18, 120, 17);
    RadioButton1->setCaption(kCourier);
    RadioButton2 = ui.place<forms::TRadioButton>(RadioGroup1, "RadioButton2", 180, 18, 120, 17);
    RadioButton2->setCaption(kOther);
    Label2 = ui.label(this, "Label2", "Default Delivery Cost", 16, 98);
    Label5 = ui.label(this, "Label5", "per Direction *:", 16, 112);
    Edit2 = ui.edit(this, "Edit2", 160, 100, 100);
    Label3 = ui.label(this, "Label3", "Shipping Destination *:", 16, 135);
    ComboBox1 = ui.combo(this, "ComboBox1", 160, 132, 190);
    Label4 = ui.label(this, "Label4", "Shipping Costs to be *:", 16, 163);
    ComboBox2 = ui.combo(this, "ComboBox2", 160, 160, 190, {"One Way", "Return (There and Back)"}, "One Way");
    ui.label(this, "Label8", "Please note if the \"Ship by Courier\" Option is selected", 16, 192);
    ui.label(this, "Label9", "above the shipping costs are automatically calculated", 16, 206);
    buildMarkers(ui, Label6, "Label6", 16, Label7, "Label7", 60, 230);
    buildButtons(ui, "OK", 190, 232);
    Edit1->setTabOrder(0);
    wire();
}

void TForm43::wire() {
    Button1->OnClick = forms::handler(this, &TForm43::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm43::Button2Click);
    RadioButton1->OnClick = forms::handler(this, &TForm43::RadioButton1Click);
    // Both buttons share one handler, which works because it reads the state of RadioButton1 and
    // ignores the sender.
    RadioButton2->OnClick = forms::handler(this, &TForm43::RadioButton1Click);
    ComboBox1->OnChange = forms::handler(this, &TForm43::ComboBox1Change);
    ComboBox2->OnChange = forms::handler(this, &TForm43::ComboBox2Change);
}

// Reads the method afresh on each call, so a change in the settings window counts the next time
// the rule is applied. The match is exact; a method outside these three gives false.
bool TForm43::destinationMethod() {
    const std::string method = Form4->ComboBox35->Text();
    return method == "Destination" || method == "Destination and Weight" || method == "Destination and Cost";
}

// Three outcomes are possible. A courier under "Destination" locks the cost and opens the
// destination; a courier under a method without a destination locks both; another delivery opens
// the cost and locks the destination.
void TForm43::applyDeliveryKind(bool courier) {
    cost_dialogs::setEnabled({Label2, Label5, Edit2}, !courier);
    cost_dialogs::setEnabled({Label3, ComboBox1}, courier && destinationMethod());
}

void TForm43::RadioButton1Click(forms::TObject*) {
    const bool courier = RadioButton1->Checked();
    applyDeliveryKind(courier);
    // The field that the chosen kind does not use goes back to its neutral text, so a value typed
    // for the other kind is not stored with this one.
    if (courier)
        Edit2->setText("0.00");
    else
        ComboBox1->setText("Please Select...");
}

// This only reports the text and leaves it in place, so checks() has to test the choice again
// before a save.
void TForm43::ComboBox1Change(forms::TObject*) {
    if (ComboBox1->Items().IndexOfExact(ComboBox1->Text()) < 0)
        cost_dialogs::refuse("Invalid Input for Shipping Destination");
}

void TForm43::ComboBox2Change(forms::TObject*) {
    if (ComboBox2->Items().IndexOfExact(ComboBox2->Text()) < 0)
        cost_dialogs::refuse("Invalid Input for Shipping Costs to be");
}

std::vector<item_dialog::Check> TForm43::checks() {
    using cost_dialogs::validChoice;
    // The enabled state stands for "a destination is needed here". Both tests that use it pass
    // when the field is locked, so a courier under a method without destinations is not held up by
    // an empty or unchosen one.
    const bool destinationOpen = ComboBox1->Enabled();
    // An empty name, "#" or a line break would end the list or shift every later line of the
    // settings file.
    std::vector<item_dialog::Check> checks = {
        {nullptr, startup::storable(Edit1->Text()), "Invalid Input for Outwork Company"},
        {ComboBox1, validChoice(*ComboBox1),
         "Invalid Input for Shipping Destination, please select an item from the Drop Down List"},
        {ComboBox2, validChoice(*ComboBox2),
         "Invalid Input for Shipping Costs to be, please select an item from the Drop Down List"},
        {Edit2, rtl::isNumberText(Edit2->Text()), "Invalid Input for Default Delivery Cost per Direction"},
        {nullptr, !(destinationOpen && ComboBox1->Text().empty()), "Invalid Input for Shipping Destination"},
    };
    // The last check depends on the kind: another delivery is asked to confirm a zero cost, while
    // a courier, whose cost is set to "0.00" on purpose, must have chosen a destination if that
    // field is open.
    if (RadioButton2->Checked())
        checks.push_back(
            item_dialog::zeroQuestion(*Edit2, "You currently have a Default Delivery Cost of 0.00. Is this correct?"));
    else
        checks.push_back({nullptr, !(destinationOpen && item_dialog::isUnchosen(ComboBox1->Text())),
                          "Invalid Input for Shipping destination"});
    return checks;
}

// The four columns are delivery kind, cost per direction, destination and shipping costs. item()
// must give its values in this order, and fillFields() reads them back the same way.
item_dialog::ItemLists TForm43::lists() const {
    const TForm4& settings = *Form4;
    return {settings.ListBox27,
            {settings.ListBox27a, settings.ListBox27b, settings.ListBox27c, settings.ListBox27d},
            {settings.ComboBox48, Form9->ComboBox10}};
}

forms::TStringGrid& TForm43::grid() const { return *Form9->StringGrid10; }

// The row part stays empty because gridRow() supplies the grid texts.
item_dialog::Item TForm43::item() {
    return {Edit1->Text(),
            {RadioButton1->Checked() ? kCourier : kOther, rtl::MoneyText(Edit2->Text()), ComboBox1->Text(),
             ComboBox2->Text()},
            {}};
}

// The grid row follows the same rule as a settings read: no cost for a courier, a destination only
// under a destination method.
std::vector<std::string> TForm43::gridRow(int index, const item_dialog::Item&) const {
    // Only the index is passed on and the item is ignored, so the row comes from stored data; the
    // lists must hold the new values before this is called.
    return startup::outworkGridRow(index);
}

void TForm43::written() {
    // The open sheet's shipping lines follow the company's new cost at once.
    if (Form1->JobSheetOpen) costing::priceOutworkLines();
}
