// The guided editor's steps: Next, Previous, the trail, and handing the item back.
#include "windows/guided/form48.h"

void TForm48::breadcrumbs() {}

void TForm48::Button1Click(forms::TObject*) {}

void TForm48::Button2Click(forms::TObject*) {}

void TForm48::Button17Click(forms::TObject*) {}

void TForm48::okroutine() {}

void TForm48::Cancelroutine() {}
