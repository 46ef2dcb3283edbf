#include "paperwork/text/variable_lists.h"

namespace paperwork {

void variableset1a() {}
void variableset2a() {}
void variableset2b() {}

}  // namespace paperwork
