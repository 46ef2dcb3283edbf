// The designer's texts and captioned shapes.
#include "paperwork/graphic/report1.h"

void Treport1::wireTexts() {}
