#include "windows/job/form1b.h"

void TForm1b::wireItems() {}

void TForm1b::butenab() {}

void TForm1b::checkb() {}

void TForm1b::Button15Click(forms::TObject*) {}

void TForm1b::Button24Click(forms::TObject*) {}

void TForm1b::Button16Click(forms::TObject*) {}

void TForm1b::Button25Click(forms::TObject*) {}

void TForm1b::Button23Click(forms::TObject*) {}

void TForm1b::Button26Click(forms::TObject*) {}

void TForm1b::Button14Click(forms::TObject*) {}
