#include "jobs/header_inputs.h"

#include "costing/job_totals.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/job_dates.h"
#include "rtl/date_time.h"
#include "rtl/numbers.h"
#include "startup/main_window_view.h"
#include "startup/run_flags_view.h"
#include "windows/job/form1b.h"
#include "windows/job/form1c.h"
#include "windows/settings/form4.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace jobs {
namespace {

const char* const kCourier = "Ship by Courier";
const char* const kOther = "Other";

bool courierDelivery() { return Form1b->ComboBox2->Text() == kCourier; }
bool otherDelivery() { return Form1b->ComboBox2->Text() == kOther; }

void setStatusPanel(int panel, const std::string& text) { startup::statusPanels()[panel]->setText(text); }

// The cost column runs beside the names of the settings' delivery list; a method with no entry
// there (a typed text, a column cut short) costs nothing rather than reading past the column.
std::string listedDeliveryCost(int index) {
    const forms::TStringList& costs = Form4->ListBox3a->Items();
    return index >= 0 && index < costs.Count() ? costs[index] : std::string("0.00");
}

}  // namespace

std::string altval(const std::string& text) {
    std::string kept;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '.') kept += c;
    return kept;
}

void enableDeliveryOther(TForm1b& w) {
    const bool other = w.ComboBox2->Text() == kOther;
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{w.Label10, w.Edit8, w.Label74, w.Edit60})
        c->setEnabled(other);
}

void enableDestination(TForm1b& w, bool on) {
    w.ComboBox11->setEnabled(on);
    w.Label52->setEnabled(on);
}

bool shippingByDestination() {
    const std::string method = Form4->ComboBox35->Text();
    return method == "Destination" || method == "Destination and Weight" || method == "Destination and Cost";
}

void timeToPrint() { Form1b->Edit9->setText(Form1b->ComboBox18->Text() + " " + Form1b->Edit10->Text()); }

namespace form1b {

void Edit11Change() { setStatusPanel(1, "Job Description: " + Form1b->Edit11->Text()); }

void Edit14Change() {
    if (startup::runFlags().JobSheetOpen) setStatusPanel(0, "Job No: " + Form1b->Edit14->Text());
}

// With no destinations to offer the field goes back to its design text.
void ComboBox2Change() {
    TForm1b& w = *Form1b;
    w.Edit60->setText(listedDeliveryCost(w.ComboBox2->ItemIndex()));
    const bool courier = courierDelivery();
    enableDestination(w, courier);
    if (!courier) {
        const forms::TStringList& destinations = w.ComboBox11->Items();
        w.ComboBox11->setText(destinations.Count() > 0 ? destinations[0] : std::string("Please Select..."));
    }
    enableDeliveryOther(w);
}

// The refused text stays as typed, so the user sees what was wrong with it.
bool Edit60Exit() {
    TForm1b& w = *Form1b;
    const std::string cost = altval(w.Edit60->Text());
    if (!rtl::IsStrictNumber(cost)) {
        w.PageControl1->setActivePage(w.TabSheet1);
        if (w.Edit60->CanFocus()) w.Edit60->SetFocus();
        forms::MessageDlg("Invalid Input for Delivery Cost", forms::TMsgDlgType::mtError, forms::mbOK);
        return false;
    }
    w.Edit60->setText(cost);
    costing::est_tally();
    return true;
}

void ComboBox11Change() {
    TForm1b& w = *Form1b;
    const bool courier = courierDelivery();
    w.Label74->setEnabled(!courier);
    w.Edit60->setEnabled(!courier);
    const bool other = otherDelivery();
    w.Label10->setEnabled(other);
    w.Edit8->setEnabled(other);
    const bool offered = courier && shippingByDestination();
    enableDestination(w, offered);
    w.Label52->setCaption(offered ? "Shipping Destination:" : "Shipping Destination *:");
}

}  // namespace form1b

namespace form1c {

void FormShow() {
    Form1b->Show();
    const std::optional<CalendarDay> day =
        readRaisedDate(Form1b->Edit13->Text(), dateOrderOf(Form4->ComboBox30->Text()));
    Form1c->MonthCalendar1->setDate(day ? rtl::EncodeDate(day->year, day->month, day->day) : rtl::Date());
}

void Button1Click() {
    const DateOrder order = dateOrderOf(Form4->ComboBox30->Text());
    if (order == DateOrder::Unknown) return;
    Form1b->Edit13->setText(RaisedDateText(calendarDay(Form1c->MonthCalendar1->Date()), order));
}

}  // namespace form1c

}  // namespace jobs
