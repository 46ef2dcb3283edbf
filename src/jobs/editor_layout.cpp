#include "jobs/editor_layout.h"

namespace jobs {

void edoff(bool) {}
void edoff2(bool) {}
void outt() {}
void boxes(bool) {}

}  // namespace jobs
