// Showing the guided editor: the copy-in from the Run Details window and the first step.
#include "windows/guided/form48.h"

void TForm48::wireShow() {}

void TForm48::FormShow(forms::TObject*) {}

void TForm48::FormDestroy(forms::TObject*) {}

void TForm48::Button15Click(forms::TObject*) {}

void TForm48::panelhide() {}

void TForm48::dispdisp() {}
