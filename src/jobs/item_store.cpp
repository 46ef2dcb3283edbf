#include "jobs/item_store.h"

namespace jobs {

void form2exitroutine() {}

}  // namespace jobs
