/*
 * Builds a bare form with a caption and no controls.
 */
#include "windows/graphic/report14.h"

Treport14* report14 = nullptr;

Treport14::Treport14(forms::TComponent* owner) : forms::TForm(owner, "Treport14", "report14") {
    setCaption("report14");
}
