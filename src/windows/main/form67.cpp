/*
 * Offers three kinds of sales chart with a year and passes the choice to the main window's
 * statsyear. Each radio button's click adjusts the year box to its kind, refilling or disabling
 * it. OK merely closes the window with mrOk, so OKroutine has to be called afterwards and reads
 * the controls as the user left them.
 */
#include "windows/main/form67.h"

#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "jobs/sales_statistics.h"
#include "rtl/date_time.h"
#include "windows/main/form1.h"

TForm67* Form67 = nullptr;

namespace {

int currentYear() {
    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(rtl::Date(), year, month, day);
    return year;
}

}  // namespace

TForm67::TForm67(forms::TComponent* owner) : forms::TForm(owner, "TForm67", "Form67") {
    setCaption("Statistics");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 260, 230);

    const forms::layout::Builder ui(*this);
    GroupBox1 = ui.group(this, "GroupBox1", "Statistics Type:", 16, 12, 220, 100);
    RadioButton1 = ui.place<forms::TRadioButton>(GroupBox1, "RadioButton1", 12, 20, 190, 17);
    RadioButton1->setCaption("Sales per Month");
    // Ticked before wire() attaches the click handlers, so none of them runs during construction;
    // FormShow fills the years.
    RadioButton1->setChecked(true);
    RadioButton2 = ui.place<forms::TRadioButton>(GroupBox1, "RadioButton2", 12, 44, 190, 17);
    RadioButton2->setCaption("Sales per Year");
    RadioButton3 = ui.place<forms::TRadioButton>(GroupBox1, "RadioButton3", 12, 68, 190, 17);
    RadioButton3->setCaption("Top 10 Customers");

    Label1 = ui.label(this, "Label1", "Year:", 16, 128);
    ComboBox1 = ui.combo(this, "ComboBox1", 56, 124, 120);
    // This style lets the user type as well as pick, which is why OKroutine checks the text.
    ComboBox1->setStyle(forms::TComboBoxStyle::csDropDown);

    Button1 = ui.button(this, "Button1", "OK", 88, 164);
    Button1->setDefault(true);
    Button1->setModalResult(forms::mrOk);
    wire();
}

void TForm67::wire() {
    OnShow = forms::handler(this, &TForm67::FormShow);
    RadioButton1->OnClick = forms::handler(this, &TForm67::RadioButton1Click);
    RadioButton2->OnClick = forms::handler(this, &TForm67::RadioButton2Click);
    RadioButton3->OnClick = forms::handler(this, &TForm67::RadioButton3Click);
}

// The given items stay ahead of the years, and any year chosen earlier is replaced by the current
// one.
void TForm67::fillYears(std::vector<std::string> items) {
    const int year = currentYear();
    for (int y = jobs::kFirstStatisticsYear; y <= year; ++y) items.push_back(std::to_string(y));
    ComboBox1->Items().Assign(items);
    ComboBox1->setText(std::to_string(year));
}

void TForm67::FormShow(forms::TObject*) { fillYears({}); }

void TForm67::RadioButton1Click(forms::TObject*) {
    Label1->setEnabled(true);
    ComboBox1->setEnabled(true);
    fillYears({});
}

// This kind takes no year from the box, so its text is left as it was and OKroutine ignores it.
void TForm67::RadioButton2Click(forms::TObject*) {
    Label1->setEnabled(false);
    ComboBox1->setEnabled(false);
}

// "All Time" heads the list, but the current year remains the text, so the user must pick it on
// purpose.
void TForm67::RadioButton3Click(forms::TObject*) {
    Label1->setEnabled(true);
    ComboBox1->setEnabled(true);
    fillYears({"All Time"});
}

void TForm67::OKroutine() {
    const int thisYear = currentYear();
    // Tested before the year is checked, so leftover text in the disabled box cannot block this
    // chart.
    if (RadioButton2->Checked()) {
        Form1->statsyear(thisYear, TForm1::kSalesPerYear);
        return;
    }
    // Only the top ten accepts "All Time"; with Sales per Month the same text goes on to the year
    // check and is refused. The year passed is 0, since none applies.
    if (RadioButton3->Checked() && ComboBox1->Text() == "All Time") {
        Form1->statsyear(0, TForm1::kTopTenAllTime);
        return;
    }
    int year = 0;
    // On success the check also stores the parsed year in its last argument.
    if (!jobs::isStatisticsYear(ComboBox1->Text(), thisYear, year)) {
        forms::MessageDlg("Invalid Input for Year", forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    // Sales per Year has already returned, so an unticked RadioButton3 means Sales per Month.
    Form1->statsyear(year, RadioButton3->Checked() ? TForm1::kTopTenOfYear : TForm1::kSalesPerMonth);
}
