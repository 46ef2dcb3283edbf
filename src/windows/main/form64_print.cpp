#include "windows/main/form64.h"

// Printing the search results: not yet built.
void TForm64::Button6Click(forms::TObject*) {}
