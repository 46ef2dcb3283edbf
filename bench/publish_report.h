#pragma once

#include "paperwork/graphic/graphic_template.h"

namespace bench {

// The graphic report the publishing benchmarks publish: 100 Header and 100 Footer texts of job-level
// names, 200 Individual Jobs texts of three item names, 20 lines a section.
paperwork::GraphicTemplate reportForPublishing();

}  // namespace bench
