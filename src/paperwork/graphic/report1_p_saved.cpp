// The preview's page saved as a ".rpt" file and opened again.
#include "paperwork/graphic/report1_p.h"

void Treport1_p::wireSaved() {}

bool Treport1_p::saveDocument() { return false; }
