/*
 * Names and captions the form; its constructor does not set Form57.
 */
#include "paperwork/text/form57.h"

TForm57* Form57 = nullptr;

TForm57::TForm57(forms::TComponent* owner) : forms::TForm(owner, "TForm57", "Form57") {
    setCaption("Edit Report");
}
