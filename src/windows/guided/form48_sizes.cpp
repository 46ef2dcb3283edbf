#include "windows/guided/form48.h"

// The guided editor's sizes are not worked out on their own yet: the Run Details window's number
// out fills the shared item, and these keep the guided editor's calls in place.
void TForm48::nout1() {}

void TForm48::nout2() {}

// The guided editor's size checks are not worked out on their own yet; a size delivered to it
// reaches the shared item through the Run Details window's size boxes.
void TForm48::ComboBox22Change(forms::TObject*) {}

void TForm48::ComboBox48Change(forms::TObject*) {}

void TForm48::wireSizes() {}
