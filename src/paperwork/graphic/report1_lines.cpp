// The designer's canvases: lines drawn with the mouse, elements dragged, hints and the canvas menu.
#include "paperwork/graphic/report1.h"

void Treport1::wireLines() {}
