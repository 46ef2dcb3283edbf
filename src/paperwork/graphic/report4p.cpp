/*
 * Builds a form that has nothing but a caption.
 */
#include "paperwork/graphic/report4p.h"

Treport4p* report4p = nullptr;

Treport4p::Treport4p(forms::TComponent* owner) : forms::TForm(owner, "Treport4p", "report4p") {
    setCaption("Line Properties");
}
