#include "windows/guided/form48.h"

// The guided editor's sizes are not worked out on their own yet: the Run Details window's number
// out fills the shared item, and these keep the guided editor's calls in place.
void TForm48::nout1() {}

void TForm48::nout2() {}
