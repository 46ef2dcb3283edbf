// Editing the preview's page: texts.
#include "paperwork/graphic/report1_p.h"

void Treport1_p::wireTexts() {}

void Treport1_p::hookText(forms::TRichEdit&) {}
