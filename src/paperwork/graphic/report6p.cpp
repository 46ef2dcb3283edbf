/*
 * Passes its owner to the base form and sets the caption.
 */
#include "paperwork/graphic/report6p.h"

Treport6p* report6p = nullptr;

Treport6p::Treport6p(forms::TComponent* owner) : forms::TForm(owner, "Treport6p", "report6p") {
    setCaption("Text Properties");
}
