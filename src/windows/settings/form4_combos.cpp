#include "windows/settings/form4.h"

// The guided editor reads its choices from the Run Details window for now, so there is nothing to
// copy yet.
void TForm4::updatecombos() {}
