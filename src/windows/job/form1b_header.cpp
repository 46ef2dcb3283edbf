// The job window's header inputs: the status-bar echo, the delivery method with its cost and the
// shipping destination, the date picker and the finish text.
#include "windows/job/form1b.h"

#include "costing/job_totals.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/header_inputs.h"
#include "windows/job/form1c.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <string>

namespace {

const char* const kCourier = "Ship by Courier";
const char* const kOther = "Other";

void setStatusPanel(int panel, const std::string& text) { Form1->StatusBar1->Panels()[panel]->setText(text); }

// The cost column runs beside the names of the settings' delivery list; a method with no entry
// there (a typed text, a column cut short) costs nothing rather than reading past the column.
std::string listedDeliveryCost(int index) {
    const forms::TStringList& costs = Form4->ListBox3a->Items();
    return index >= 0 && index < costs.Count() ? costs[index] : std::string("0.00");
}

}  // namespace

std::string TForm1b::altval(const std::string& text) { return jobs::altval(text); }

// Status panel 1 follows the description; panel 0 follows the job number while the sheet is open.
void TForm1b::Edit11Change(forms::TObject*) { setStatusPanel(1, "Job Description: " + Edit11->Text()); }

void TForm1b::Edit14Change(forms::TObject*) {
    if (Form1->JobSheetOpen) setStatusPanel(0, "Job No: " + Edit14->Text());
}

// The sheet counts as changed from here on, whether or not a date is picked.
void TForm1b::Button27Click(forms::TObject*) {
    Form1->JobSheetModified = true;
    Hide();
    Form1c->ShowModal();
}

// A method picked from the list: its cost from the settings' delivery list ("0.00" for a text that
// matches no entry), the destination open only for "Ship by Courier" (otherwise reset to the first
// destination, or to the design text when there is none), the "Other" fields open only for "Other".
void TForm1b::ComboBox2Change(forms::TObject*) {
    Edit60->setText(listedDeliveryCost(ComboBox2->ItemIndex()));
    const bool courier = ComboBox2->Text() == kCourier;
    jobs::enableDestination(courier);
    if (!courier) {
        const forms::TStringList& destinations = ComboBox11->Items();
        ComboBox11->setText(destinations.Count() > 0 ? destinations[0] : std::string("Please Select..."));
    }
    jobs::enableDeliveryOther();
}

void TForm1b::ComboBox2Exit(forms::TObject*) { costing::est_tally(); }

// Leaving the delivery cost: a number typed with only digits and points stays in the field as
// typed, unformatted, and the sheet is re-totalled; any other text is refused (numberTaken) with the
// totals as they were.
void TForm1b::Edit60Exit(forms::TObject*) {
    if (numberTaken(*Edit60, "Delivery Cost")) costing::est_tally();
}

// A destination picked: the cost and "Other" fields by the method, the destination list and its
// label by the method and the settings' shipping method.
void TForm1b::ComboBox11Change(forms::TObject*) {
    const bool courier = ComboBox2->Text() == kCourier;
    Label74->setEnabled(!courier);
    Edit60->setEnabled(!courier);
    const bool other = ComboBox2->Text() == kOther;
    Label10->setEnabled(other);
    Edit8->setEnabled(other);
    const bool offered = courier && jobs::shippingByDestination();
    jobs::enableDestination(offered);
    Label52->setCaption(offered ? "Shipping Destination:" : "Shipping Destination *:");
}

void TForm1b::ComboBox11Exit(forms::TObject*) { costing::est_tally(); }

void TForm1b::ComboBox18Change(forms::TObject*) { jobs::timeToPrint(); }

void TForm1b::Edit10Change(forms::TObject*) { jobs::timeToPrint(); }
