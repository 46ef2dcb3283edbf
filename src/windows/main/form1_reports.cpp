// The main window's Reports menu.
#include "windows/main/form1.h"

// The report commands do nothing until reports are in place.
void TForm1::CreateUsingGraphicInterfaceRecommended1Click(forms::TObject*) {}
void TForm1::CreateUsingWizard1Click(forms::TObject*) {}
void TForm1::CreateManually1Click(forms::TObject*) {}
void TForm1::rep1Click(forms::TObject*) {}
void TForm1::rep2Click(forms::TObject*) {}
void TForm1::rep3Click(forms::TObject*) {}
void TForm1::rep4Click(forms::TObject*) {}
void TForm1::rep5Click(forms::TObject*) {}
void TForm1::rep6Click(forms::TObject*) {}
void TForm1::rep7Click(forms::TObject*) {}
void TForm1::rep8Click(forms::TObject*) {}
void TForm1::rep9Click(forms::TObject*) {}
void TForm1::rep10Click(forms::TObject*) {}
void TForm1::rep11Click(forms::TObject*) {}
void TForm1::rep12Click(forms::TObject*) {}
void TForm1::DeleteAReport1Click(forms::TObject*) {}
