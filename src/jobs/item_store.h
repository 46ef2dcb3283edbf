#pragma once

namespace jobs {

// Stores the Run Details window's item into the slot its caption names and brings the job window
// in step with it.
void form2exitroutine();

}  // namespace jobs
