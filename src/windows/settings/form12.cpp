/*
 * Builds the envelope dialog and supplies what its base class, ItemDialog, needs to add or edit an
 * envelope: the checks on the fields, the lists and grid that hold the envelopes, and the texts to
 * store. The constructor lays out the controls first and connects the buttons last. Once the
 * checks have passed, item() turns the fields into one line and two sets of columns. The order of
 * the stored columns must agree with the order of the lists given by lists().
 */
#include "windows/settings/form12.h"

#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm12* Form12 = nullptr;

namespace {

// Labels and fields stand in two columns; the field rows start at 16 and follow every 28, so the
// fifth is at 128.
constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 160;
constexpr int kFieldWidth = 200;

}  // namespace

TForm12::TForm12(forms::TComponent* owner)
    : ItemDialog(owner, "TForm12", "Form12", {{"Add Envelope Detail", "Edit Envelope Detail"}}) {
    setCaption("Form12");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 390, 250);

    const forms::layout::Builder ui(*this);
    // The label sits 3 lower than its field to line up with the field's text: the row at 44 has
    // its label at 47.
    auto label = [&](const char* name, const char* caption, int top) {
        forms::TLabel* l = ui.label(this, name, caption, kLabelLeft, top + 3);
        l->setFontColor(forms::clRed);
        return l;
    };
    Label1 = label("Label1", "Envelope Size *:", 16);
    // Created without items, unlike the window and seal boxes below.
    ComboBox3 = ui.combo(this, "ComboBox3", kFieldLeft, 16, kFieldWidth);
    Label2 = label("Label2", "Cost per 1000 *:", 44);
    Edit2 = ui.edit(this, "Edit2", kFieldLeft, 44, kFieldWidth);
    Label3 = label("Label3", "Window Options *:", 72);
    ComboBox1 = ui.combo(this, "ComboBox1", kFieldLeft, 72, kFieldWidth, {"Window", "Non Window"});
    Label4 = label("Label4", "Seal Options *:", 100);
    ComboBox2 = ui.combo(this, "ComboBox2", kFieldLeft, 100, kFieldWidth, {"Self Seal", "Tropical"});
    Label5 = label("Label5", "Impressions per Hour *:", 128);
    Edit3 = ui.edit(this, "Edit3", kFieldLeft, 128, kFieldWidth);
    label("Label8", "* Mandatory Fields", 160);
    buildMarkers(ui, Label6, "Label6", 200, Label7, "Label7", 260, 160);
    buildButtons(ui, "OK", 200, 186);
    ComboBox3->setTabOrder(0);
    // wire() writes through the button pointers, so it must come after buildButtons.
    wire();
}

void TForm12::wire() {
    Button1->OnClick = forms::handler(this, &TForm12::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm12::Button2Click);
}

std::vector<item_dialog::Check> TForm12::checks() {
    using namespace item_dialog;
    // A text must be both a real choice and storable, since the boxes' texts go into the settings
    // as they are.
    auto chosen = [](const forms::TComboBox* c) { return !isUnchosen(c->Text()) && startup::storableValue(c->Text()); };
    // The size is the first stored value of the item: "#" or a line break would end the list or
    // shift every later line of the settings file.
    return {
        {ComboBox3, chosen(ComboBox3) && startup::storable(ComboBox3->Text()), invalidInput(*Label1, 2)},
        {ComboBox1, chosen(ComboBox1), invalidInput(*Label3, 2)},
        {ComboBox2, chosen(ComboBox2), invalidInput(*Label4, 2)},
        {Edit2, rtl::isNumberText(Edit2->Text()), invalidInput(*Label2, 2)},
        {Edit3, rtl::isWholeNumberText(Edit3->Text()), invalidInput(*Label5, 2)},
        zeroQuestion(*Edit2, kZeroCost, Edit2),
    };
}

// The five columns take the values of item() by position: size, cost, window, seal, impressions.
// Swapping two here without swapping them there would store values in the wrong list.
item_dialog::ItemLists TForm12::lists() const {
    const TForm4& settings = *Form4;
    return {settings.ListBox12,
            {settings.ListBox12a, settings.ListBox12b, settings.ListBox12c, settings.ListBox12d, settings.ListBox12e},
            {settings.ComboBox12, Form9->ComboBox6}};
}

forms::TStringGrid& TForm12::grid() const { return *Form9->StringGrid3; }

// No cost row depends on an envelope.
item_dialog::Item TForm12::item() {
    const std::string size = ComboBox3->Text();
    // The cost is rewritten as money before it is read, so the field, the stored column and the
    // grid show the same text. This relies on checks() having accepted it as a number.
    Edit2->setText(rtl::MoneyText(Edit2->Text()));
    const std::string cost = Edit2->Text();
    const std::string window = ComboBox1->Text();
    const std::string seal = ComboBox2->Text();
    const std::string impressions = Edit3->Text();
    // Size "DL" with "Self Seal" and "Window" gives the line "DL Self Seal Window", while the last
    // set starts with "Self Seal DL" and has the size third, not first.
    return {size + " " + seal + " " + window,
            {size, cost, window, seal, impressions},
            {seal + " " + size, cost, size, window, impressions}};
}
