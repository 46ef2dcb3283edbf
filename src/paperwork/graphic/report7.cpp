/*
 * Passes its owner to the base form and sets the caption.
 */
#include "paperwork/graphic/report7.h"

Treport7* report7 = nullptr;

Treport7::Treport7(forms::TComponent* owner) : forms::TForm(owner, "Treport7", "report7") {
    setCaption("Table Properties");
}
