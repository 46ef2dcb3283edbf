/*
 * Names and captions the form; its constructor does not set Form36.
 */
#include "paperwork/text/form36.h"

TForm36* Form36 = nullptr;

TForm36::TForm36(forms::TComponent* owner) : forms::TForm(owner, "TForm36", "Form36") {
    setCaption("Page Margins");
}
