/*
 * Builds the dialog for one paper stock and gives the shared ItemDialog base its checks, lists,
 * grid and finished item. The user enters description, size and density apart, and item() joins
 * them into the name under which the stock is listed. The order of the values in item() has to
 * match the order of the lists in lists(). Stock lists live on Form4 and the grid on Form9, so
 * both windows must exist before these methods run. A written item also brings the tally of an
 * open job sheet up to date.
 */
#include "windows/settings/form7.h"

#include "costing/tallies.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "windows/main/form1.h"
#include "windows/settings/form33.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm7* Form7 = nullptr;

namespace {

constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 160;
constexpr int kFieldWidth = 200;

}  // namespace

TForm7::TForm7(forms::TComponent* owner)
    : ItemDialog(owner, "TForm7", "Form7", {{"Add Stock Detail", "Edit Stock Detail"}}) {
    setCaption("Form7");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 390, 330);

    const forms::layout::Builder ui(*this);
    // Creates the red label of a mandatory field and stores it in the member passed in; checks()
    // later builds its messages from these labels.
    auto field = [&](forms::TLabel*& label, const char* labelName, const char* caption, int top) {
        label = ui.label(this, labelName, caption, kLabelLeft, top + 3);
        label->setFontColor(forms::clRed);
    };
    field(Label1, "Label1", "Stock *:", 16);
    Edit1 = ui.edit(this, "Edit1", kFieldLeft, 16, kFieldWidth);
    ui.label(this, "Label7", "Please do not add the size or density in the edit box", kLabelLeft, 42);
    ui.label(this, "Label8", "above, as this is processed separately.", kLabelLeft, 56);
    field(Label2, "Label2", "Cost per 1000 *:", 78);
    Edit2 = ui.edit(this, "Edit2", kFieldLeft, 78, kFieldWidth);
    field(Label3, "Label3", "Size *:", 106);
    ComboBox1 = ui.combo(this, "ComboBox1", kFieldLeft, 106, kFieldWidth);
    field(Label4, "Label4", "Impressions per Hour *:", 134);
    Edit3 = ui.edit(this, "Edit3", kFieldLeft, 134, kFieldWidth);
    field(Label5, "Label5", "Density (gsm) *:", 162);
    Edit4 = ui.edit(this, "Edit4", kFieldLeft, 162, kFieldWidth);
    ui.label(this, "Label9", "Please note paper density is entered as grams per", kLabelLeft, 190);
    ui.label(this, "Label10", "sq metre. To calculate this from imperial basic weights", kLabelLeft, 204);
    // Navy text and a hand cursor mark this label as something to click; it opens the density
    // calculator.
    Label11 = ui.label(this, "Label11", "Please Click Here.", kLabelLeft, 218);
    Label11->setFontColor(forms::clNavy);
    Label11->setCursor(forms::TCursor::crHandPoint);
    ui.label(this, "Label13", "* Mandatory Fields", kLabelLeft, 246)->setFontColor(forms::clRed);
    buildMarkers(ui, Label6, "Label6", 200, Label12, "Label12", 260, 246);
    buildButtons(ui, "OK", 200, 268);
    Edit1->setTabOrder(0);
    wire();
}

void TForm7::wire() {
    Button1->OnClick = forms::handler(this, &TForm7::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm7::Button2Click);
    ComboBox1->OnChange = forms::handler(this, &TForm7::ComboBox1Change);
    Label11->OnClick = forms::handler(this, &TForm7::Label11Click);
}

// The order is description, size, cost, density, impressions, which differs from the order on
// screen. Cost and density may be any number, impressions must be a whole one. The zero-cost
// question comes last, after the plain checks. Messages are made from the label captions, so a new
// caption changes the message as well.
std::vector<item_dialog::Check> TForm7::checks() {
    using namespace item_dialog;
    const std::string description = Edit1->Text();
    const std::string size = ComboBox1->Text();
    // "#" or a line break would end the list or shift every later line of the settings file.
    return {
        {nullptr, !description.empty(), "Please add a value for " + fieldName(*Label1, 2)},
        {nullptr, !isUnchosen(description) && startup::storable(description), invalidInput(*Label1, 2)},
        {nullptr, !isUnchosen(size) && startup::storableValue(size), invalidInput(*Label3, 2)},
        {nullptr, rtl::isNumberText(Edit2->Text()), invalidInput(*Label2, 2)},
        {nullptr, rtl::isNumberText(Edit4->Text()), invalidInput(*Label5, 2)},
        {nullptr, rtl::isWholeNumberText(Edit3->Text()), invalidInput(*Label4, 2)},
        zeroQuestion(*Edit2, kZeroCost),
    };
}

// An index below zero means the text matches no item of the list. The handler reports it and
// leaves the text as it is.
void TForm7::ComboBox1Change(forms::TObject*) {
    if (ComboBox1->ItemIndex() < 0) item_dialog::refuse("Invalid Input for Size");
}

// The calculator window is reused, so its inputs are reset before each showing; otherwise the
// figures of the last use would still be there. Its result is taken over after OK and dropped
// after Cancel.
void TForm7::Label11Click(forms::TObject*) {
    TForm33& calculator = *Form33;
    calculator.Edit1->setText("");
    calculator.Edit2->setText("");
    calculator.Edit4->setText("");
    calculator.Edit3->setText("500");
    if (calculator.ShowModal() == forms::mrOk) calculator.OKroutine();
}

// After the name list come description, cost, size, impressions and density, the order of the
// stored values in item(). The two combos that offer stocks by name are listed last.
item_dialog::ItemLists TForm7::lists() const {
    const TForm4& settings = *Form4;
    return {settings.ListBox1,
            {settings.ListBox1a, settings.ListBox1b, settings.ListBox1c, settings.ListBox1d, settings.ListBox1e},
            {settings.ComboBox10, Form9->ComboBox5}};
}

forms::TStringGrid& TForm7::grid() const { return *Form9->StringGrid2; }

// Description "Gloss", density 150 and size "A4" give the name "Gloss 150gsm A4". Five values are
// stored but the grid row has four cells, because description and density already show in the
// name.
item_dialog::Item TForm7::item() {
    const std::string description = Edit1->Text();
    // Has to come before the cost is read, so that the field, the stored value and the grid show
    // the same money text.
    Edit2->setText(rtl::MoneyText(Edit2->Text()));
    const std::string cost = Edit2->Text();
    const std::string size = ComboBox1->Text();
    const std::string impressions = Edit3->Text();
    const std::string density = Edit4->Text();
    const std::string name = description + " " + density + "gsm " + size;
    return {name, {description, cost, size, impressions, density}, {name, cost, size, impressions}};
}

// An extra step that the roll dialog does not override: it runs the tally again for a job sheet
// that is open.
void TForm7::written() {
    // Only an open job sheet has slots to price; the empty slots of no sheet are no numbers.
    if (Form1->JobSheetOpen) costing::e_tally_5("g");
}
