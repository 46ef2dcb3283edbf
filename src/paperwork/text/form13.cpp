/*
 * Names and captions the form; its constructor does not set Form13.
 */
#include "paperwork/text/form13.h"

TForm13* Form13 = nullptr;

TForm13::TForm13(forms::TComponent* owner) : forms::TForm(owner, "TForm13", "Form13") {
    setCaption("Insert Variable");
}

void TForm13::OKroutine() {}
