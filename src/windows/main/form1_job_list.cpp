// The main window's job list: its grid, column-header sorts, button bar and popup, and the refresh timer.
#include "windows/main/form1.h"

// The grid's button bar and its popup do nothing until the job list's commands are in place.

void TForm1::StringGrid1Click(forms::TObject*) {}
void TForm1::OpenFile2Click(forms::TObject*) {}
void TForm1::Delete1Click(forms::TObject*) {}
void TForm1::PopupMenu1Popup(forms::TObject*) {}

void TForm1::Button12Click(forms::TObject*) {}
void TForm1::Button13Click(forms::TObject*) {}
void TForm1::Button3Click(forms::TObject*) {}
void TForm1::Button16Click(forms::TObject*) {}
void TForm1::Button15Click(forms::TObject*) {}
void TForm1::Button2Click(forms::TObject*) {}
