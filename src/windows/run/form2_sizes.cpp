#include "windows/run/form2.h"

void TForm2::wireSizes() {}
