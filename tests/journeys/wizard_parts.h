#pragma once

#include "support/journey_driver.h"

#include <string>

namespace forms {
class TPanel;
}

// Steps through the report wizard that several journeys take, only through the widgets.
namespace journeys {

// A note the last input brought up, if any, read and answered with OK.
journey::Journey passNote(journey::Driver& d, const std::string& text);
// Reports > Add a Report > Create Using Wizard..., past the sample-job note.
journey::Journey openWizard(journey::Driver& d);
// "Next >" pressed until the page shows; the note before the header summary answered on the way.
journey::Journey nextTo(journey::Driver& d, const forms::TPanel& page);

}  // namespace journeys
