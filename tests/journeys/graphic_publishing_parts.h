#pragma once

#include "support/journey_driver.h"

#include <string>

// The graphic report that the publishing, printing and preview-editing journeys share.
namespace journeys {

extern const char* const kBakeryQuoteTitle;

// Corner Bakery's quote with two items (the second not saved), open on the job window; then a new graphic report
// "Bakery Quote" of quote variables in the designer, holding a Header text "<<Company_Name>>", an
// Individual Jobs text "<<QTY_1>>" and a Footer line. The designer is left showing.
journey::Journey graphicQuoteReport(journey::Driver& d);

}  // namespace journeys
