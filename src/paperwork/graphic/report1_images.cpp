// The designer's images.
#include "paperwork/graphic/report1.h"

void Treport1::wireImages() {}
