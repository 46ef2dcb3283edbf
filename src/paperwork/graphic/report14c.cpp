/*
 * Constructs a form that sets its caption and adds no controls.
 */
#include "paperwork/graphic/report14c.h"

Treport14c* report14c = nullptr;

Treport14c::Treport14c(forms::TComponent* owner) : forms::TForm(owner, "Treport14c", "report14c") {
    setCaption("Insert Table");
}
