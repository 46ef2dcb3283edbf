/*
 * Builds the dialog for one wide-format roll and hands the shared ItemDialog base what is specific
 * to rolls: the input checks, the lists and grid a roll is kept in, and the finished item. The
 * lists in lists() and the values in item() match by position, so a change to one needs the same
 * change to the other and to fillFields(). The measurement system chosen on Form4 decides the unit
 * signs in the name and the grid. Density can be typed, or written into Edit3 by the calculator
 * behind Label11.
 */
#include "windows/settings/form59.h"

#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form60.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm59* Form59 = nullptr;

namespace {

constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 160;
constexpr int kFieldWidth = 180;

// Read from the settings window at each call, so a change of system counts from the next use. A
// text other than exactly "Metric" is treated as inches and feet.
bool metric() { return Form4->ComboBox32->Text() == "Metric"; }

}  // namespace

TForm59::TForm59(forms::TComponent* owner)
    : ItemDialog(owner, "TForm59", "Form59", {{"Add Wide Format Media", "Edit Wide Format Media"}}) {
    setCaption("Add Wide Format Media");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 370, 320);

    const forms::layout::Builder ui(*this);
    // Places a mandatory field's label three pixels below the top passed in, to line it up with
    // the text in the edit beside it: the row at 44 gets its label at 47.
    auto red = [&](forms::TLabel*& label, const char* name, const char* caption, int top) {
        label = ui.label(this, name, caption, kLabelLeft, top + 3, 140);
        label->setFontColor(forms::clRed);
    };
    red(Label1, "Label1", "Media Type *", 16);
    Edit1 = ui.edit(this, "Edit1", kFieldLeft, 16, kFieldWidth);
    red(Label2, "Label2", "Roll Width (m) *:", 44);
    Edit2 = ui.edit(this, "Edit2", kFieldLeft, 44, kFieldWidth);
    red(Label3, "Label3", "Roll Length *:", 72);
    Edit4 = ui.edit(this, "Edit4", kFieldLeft, 72, kFieldWidth);
    red(Label4, "Label4", "Cost of Roll *:", 100);
    Edit5 = ui.edit(this, "Edit5", kFieldLeft, 100, kFieldWidth);
    red(Label5, "Label5", "Density (gsm) *:", 128);
    Edit3 = ui.edit(this, "Edit3", kFieldLeft, 128, kFieldWidth);
    ui.label(this, "Label8", "Please note paper density is entered as grams per", kLabelLeft, 160);
    ui.label(this, "Label9", "sq metre. To calculate this from imperial basic weights", kLabelLeft, 174);
    ui.label(this, "Label10", "or calculate from the roll weight", kLabelLeft, 188);
    Label11 = ui.label(this, "Label11", "Please Click Here.", 212, 188);
    Label11->setFontColor(forms::clNavy);
    Label11->setCursor(forms::TCursor::crHandPoint);
    ui.label(this, "Label12", "* Mandatory Fields", kLabelLeft, 220)->setFontColor(forms::clRed);
    buildMarkers(ui, Label6, "Label6", 200, Label7, "Label7", 260, 220);
    buildButtons(ui, "OK", 180, 246);
    Edit1->setTabOrder(0);
    wire();
}

void TForm59::wire() {
    Button1->OnClick = forms::handler(this, &TForm59::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm59::Button2Click);
    Label11->OnClick = forms::handler(this, &TForm59::Label11Click);
}

// Joins the texts as typed, without parsing them, so "50" and "50.0" give two different names for
// the same length.
std::string TForm59::mediaName(const std::string& type, const std::string& width, const std::string& length,
                               bool metric) {
    return metric ? type + ", " + width + "mm x " + length + "m" : type + ", " + width + "\" x " + length + "'";
}

void TForm59::Label11Click(forms::TObject*) {
    // The calculator reads roll width and length from this dialog's Edit2 and Edit4 and writes
    // Edit3. After Cancel its OKroutine does not run and the density stays as it was.
    if (Form60->ShowModal() == forms::mrOk) Form60->OKroutine();
}

// The conditions are worked out while the list is built, so they describe the fields as they were
// at this call. The two zero questions stand after the plain checks, cost before density.
std::vector<item_dialog::Check> TForm59::checks() {
    using item_dialog::zeroQuestion;
    auto number = [](const forms::TEdit* f) { return rtl::isNumberText(f->Text()); };
    auto size = [&](const forms::TEdit* f) { return number(f) && f->Text() != "0.00"; };
    // The media type names the roll in the settings file: a text the file cannot carry is refused.
    return {
        {Edit1, !Edit1->Text().empty() && startup::storable(Edit1->Text()), "Invalid Input for Media Type"},
        {Edit2, size(Edit2), "Invalid Input for Roll Width"},
        {Edit4, size(Edit4), "Invalid Input for Roll Length"},
        {Edit5, number(Edit5), "Invalid Input for Cost of Roll"},
        {Edit3, number(Edit3), "Invalid Input for Density"},
        zeroQuestion(*Edit5, "You currently have a Cost of Roll of 0.00. Is this correct?", Edit5),
        zeroQuestion(*Edit3, "You currently have a Roll Density of 0.00. Is this correct?", Edit3),
    };
}

// Both item editors' media lists copy the names too.
item_dialog::ItemLists TForm59::lists() const {
    const TForm4& settings = *Form4;
    // ListBox32 takes the full name; the five lists after it take type, width, length, cost and
    // density in that order, the order of the second group in item(). The last group holds the
    // combos that offer the names.
    return {settings.ListBox32,
            {settings.ListBox32a, settings.ListBox32b, settings.ListBox32c, settings.ListBox32d, settings.ListBox32e},
            {settings.ComboBox54, Form9->ComboBox13, Form2->ComboBox70, Form48->ComboBox70}};
}

forms::TStringGrid& TForm59::grid() const { return *Form9->StringGrid13; }

// Gives the name, the five stored values and the five grid cells. Under "Metric", type Vinyl,
// width 1370, length 50 and density 440 give the name "Vinyl, 1370mm x 50m", the stored values
// 1370, 50 and 440 without units, and the cells "1370mm", "50m" and "440gsm".
item_dialog::Item TForm59::item() {
    // Must come before the cost is read below, so that the field, the stored value and the grid
    // cell all carry the same money text.
    Edit5->setText(rtl::MoneyText(Edit5->Text()));
    const std::string type = Edit1->Text();
    const std::string width = Edit2->Text();
    const std::string length = Edit4->Text();
    const std::string cost = Edit5->Text();
    const std::string density = Edit3->Text();
    // Taken once, so the name and the grid cells cannot differ in their units.
    const bool isMetric = metric();
    return {mediaName(type, width, length, isMetric),
            {type, width, length, cost, density},
            {type, width + (isMetric ? "mm" : "\""), length + (isMetric ? "m" : "'"), cost, density + "gsm"}};
}
