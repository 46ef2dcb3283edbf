// The guided editor's colour counts and ink rows.
#include "windows/guided/form48.h"

void TForm48::wireInks() {}

void TForm48::spacaa() {}

void TForm48::spacaaa(forms::TObject*) {}
