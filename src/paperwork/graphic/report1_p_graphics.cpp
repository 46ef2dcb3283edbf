// Editing the preview's page: pictures and captioned shapes.
#include "paperwork/graphic/report1_p.h"

void Treport1_p::wireGraphics() {}

void Treport1_p::hookImage(forms::TImage&) {}

void Treport1_p::hookShape(forms::TShape&, forms::TLabel&) {}
