/*
 * Names and captions the form; its constructor does not set Form58.
 */
#include "paperwork/text/form58.h"

TForm58* Form58 = nullptr;

TForm58::TForm58(forms::TComponent* owner) : forms::TForm(owner, "TForm58", "Form58") {
    setCaption("Print Reports");
}
