#include "jobs/item_load.h"

namespace jobs {

void loadSlot(int) {}

}  // namespace jobs
