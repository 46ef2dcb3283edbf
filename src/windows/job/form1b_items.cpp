#include "windows/job/form1b.h"

void TForm1b::wireItems() {}

void TForm1b::butenab() {}

void TForm1b::checkb() {}
