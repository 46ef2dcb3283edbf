/*
 * Names and captions the form; its constructor does not set Form30.
 */
#include "paperwork/text/form30.h"

TForm30* Form30 = nullptr;

TForm30::TForm30(forms::TComponent* owner) : forms::TForm(owner, "TForm30", "Form30") {
    setCaption("Table Element");
}
