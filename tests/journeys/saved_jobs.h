#pragma once

#include "support/journey_driver.h"

#include <QString>

// Jobs a shop saves before it looks at its lists and charts, entered only through the widgets.
namespace journeys {

// File > New, the customer typed in, one quote item entered, its run (0 to 2) copied to the job
// sheet and the sheet saved under the name; the job window closed. The job is in progress.
journey::Journey jobFromQuote(journey::Driver& d, const QString& company, const QString& fileName, int run = 0);

}  // namespace journeys
