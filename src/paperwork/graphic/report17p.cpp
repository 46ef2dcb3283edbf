/*
 * Constructs a captioned form without touching the global pointer, which starts null.
 */
#include "paperwork/graphic/report17p.h"

Treport17p* report17p = nullptr;

Treport17p::Treport17p(forms::TComponent* owner) : forms::TForm(owner, "Treport17p", "report17p") {
    setCaption("Shape Properties");
}
