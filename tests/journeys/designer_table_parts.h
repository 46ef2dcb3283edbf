#pragma once

#include "support/journey_driver.h"

#include <QString>

namespace forms {
class TButton;
}

// Steps that the designer's table journeys share.
namespace journeys {

// Reports > Add a Report > Create Using Graphic Interface (Recommended), the sample-job note
// answered, "Next" on the Report Setup page; then a name and quote variables in the designer.
journey::Journey newQuoteReport(journey::Driver& d, const QString& name);

// The "OK" of "Text Properties", which closes it with OK, or nullptr while it has none.
forms::TButton* textPropertiesOk();

}  // namespace journeys
