// Editing the preview's page: lines, the page's pointer, drag and menus.
#include "paperwork/graphic/report1_p.h"

void Treport1_p::wireLines() {}

void Treport1_p::hookLine(forms::TShape&) {}
