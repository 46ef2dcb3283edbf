#pragma once

#include <string>

class TForm1b;

// The job window's header fields that do more than hold text: the number filter, the status-bar
// echo of the job number and description, the delivery method with its cost and the shipping
// destination, the finish text and the date picker (TForm1c). The windows' handlers of the same
// names call these.
namespace jobs {

// The digits and points of the text, in their order; every other character is dropped.
std::string altval(const std::string& text);

// "Delivery Other:" and "Delivery Cost:" (labels and fields) are open only for the method "Other".
void enableDeliveryOther(TForm1b& w);
// The destination list and its label, both on or both off.
void enableDestination(TForm1b& w, bool on);
// The settings' shipping method prices by destination ("Destination", "Destination and Weight",
// "Destination and Cost").
bool shippingByDestination();

// The hidden "Time to Print" (TForm1b.Edit9): the finish time, a blank and the finish date.
void timeToPrint();

namespace form1b {

// Status panel 1 follows the description; panel 0 follows the job number while the sheet is open.
void Edit11Change();
void Edit14Change();

// A method picked from the list: its cost from the settings' delivery list ("0.00" for a text that
// matches no entry), the destination open only for "Ship by Courier" (otherwise reset to the first
// destination), the "Other" fields open only for "Other".
void ComboBox2Change();

// Leaving the delivery cost keeps only its digits and points. A text that then reads as a number
// stays in the field, unformatted, and the sheet is re-totalled; any other text is refused with
// "Invalid Input for Delivery Cost" on the "General" page with the focus back in the field, and the
// totals are left as they were. True when the cost was taken.
bool Edit60Exit();

// A destination picked: the cost and "Other" fields by the method, the destination list and its
// label by the method and the settings' shipping method.
void ComboBox11Change();

}  // namespace form1b

// The date picker of "Select Date...": it opens on the sheet's date (today when that text does not
// read back in the date-format setting's order) and OK writes the picked day into TForm1b.Edit13 in
// that order; an unknown order leaves the date as it is.
namespace form1c {
void FormShow();
void Button1Click();
}  // namespace form1c

}  // namespace jobs
