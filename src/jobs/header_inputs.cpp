/*
 * Small helpers for the job window's header controls, plus a two-stage check of typed numbers. The
 * control helpers read the current text of SheetView's controls or the settings at each call and
 * keep no state, so they must be called again after a text they depend on changes.
 */
#include "jobs/header_inputs.h"

#include "forms/std_controls.h"
#include "jobs/job_dates.h"
#include "jobs/sheet_view.h"
#include "rtl/date_time.h"
#include "rtl/numbers.h"
#include "startup/main_window_view.h"
#include "startup/run_flags_view.h"
#include "startup/settings_view.h"

#include <initializer_list>
#include <string>

namespace jobs {
namespace {

const char* const kOther = "Other";

}  // namespace

std::string altval(const std::string& text) {
    std::string kept;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '.') kept += c;
    return kept;
}

std::string numberRefusal(const std::string& field, const std::string& typed) {
    // This stage catches foreign characters only. "1.2.3" and an empty text pass the filter
    // unchanged, so the isNumberText test below decides on them.
    if (altval(typed) != typed)
        return field + " takes only digits and one \".\" (for example 12.50); \"" + typed + "\" was not stored.";
    return rtl::isNumberText(typed) ? std::string() : "Invalid Input for " + field;
}

void enableDeliveryOther() {
    const bool other = SheetView::delivery().Text() == kOther;
    for (forms::TControl* c :
         std::initializer_list<forms::TControl*>{&SheetView::deliveryOtherLabel(), &SheetView::deliveryOther(),
                                                 &SheetView::deliveryCostLabel(), &SheetView::deliveryCost()})
        c->setEnabled(other);
}

void enableDestination(bool on) {
    SheetView::destination().setEnabled(on);
    SheetView::destinationLabel().setEnabled(on);
}

bool shippingByDestination() {
    const std::string method = startup::settings().shippingCalculation();
    return method == "Destination" || method == "Destination and Weight" || method == "Destination and Cost";
}

void timeToPrint() {
    // Copies the two texts as they stand; with both fields empty the result is a single blank.
    SheetView::timeToPrint().setText(SheetView::finishTime().Text() + " " + SheetView::finishDate().Text());
}

}  // namespace jobs
