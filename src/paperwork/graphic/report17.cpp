/*
 * Defines the form's global pointer and a constructor that sets its caption.
 */
#include "paperwork/graphic/report17.h"

Treport17* report17 = nullptr;

Treport17::Treport17(forms::TComponent* owner) : forms::TForm(owner, "Treport17", "report17") {
    setCaption("Shape Properties");
}
