/*
 * Builds a form that has nothing but a caption.
 */
#include "paperwork/graphic/report5p.h"

Treport5p* report5p = nullptr;

Treport5p::Treport5p(forms::TComponent* owner) : forms::TForm(owner, "Treport5p", "report5p") {
    setCaption("Image Properties");
}
