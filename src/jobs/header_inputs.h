#pragma once

#include <string>

// The job window's header fields that other commands set up as its handlers do: the number filter,
// the delivery fields that the method opens, the shipping destination and the finish text.
namespace jobs {

// The digits and points of the text, in their order; every other character is dropped.
std::string altval(const std::string& text);
// Why a number typed into the job window's field named `field` ("Delivery Cost", "Tax Rate") is
// refused when the field is left, or "" when it is taken as typed. A text the filter would change
// (a sign, a decimal comma, a blank: "-12,50" would be stored as "1250") gets a box naming the field
// and the text, which stays in the field for mending; a text of digits and points that is no number
// gets "Invalid Input for " + field.
std::string numberRefusal(const std::string& field, const std::string& typed);

// "Delivery Other:" and "Delivery Cost:" (labels and fields) are open only for the method "Other".
void enableDeliveryOther();
// The destination list and its label, both on or both off.
void enableDestination(bool on);
// The settings' shipping method prices by destination ("Destination", "Destination and Weight",
// "Destination and Cost").
bool shippingByDestination();

// The hidden "Time to Print" (TForm1b.Edit9): the finish time, a blank and the finish date.
void timeToPrint();

}  // namespace jobs
