/*
 * Connects Button27 to a handler that opens Form38 with the tag "other".
 */
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "windows/run/form2.h"
#include "windows/run/form38.h"

void TForm2::wireLabour() { Button27->OnClick = forms::handler(this, &TForm2::Button27Click); }

void TForm2::Button27Click(forms::TObject*) { Form38->openWithTag("other"); }
