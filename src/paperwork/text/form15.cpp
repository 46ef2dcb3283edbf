/*
 * Names and captions the form; its constructor does not set Form15.
 */
#include "paperwork/text/form15.h"

TForm15* Form15 = nullptr;

TForm15::TForm15(forms::TComponent* owner) : forms::TForm(owner, "TForm15", "Form15") {
    setCaption("Delete Report");
}
