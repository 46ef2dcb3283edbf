#include "windows/run/form2.h"

void TForm2::wireStock() {}

void TForm2::branch() {}

void TForm2::widprintmodefill() {}
