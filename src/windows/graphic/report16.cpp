/*
 * Builds a bare form with a caption and no controls.
 */
#include "windows/graphic/report16.h"

Treport16* report16 = nullptr;

Treport16::Treport16(forms::TComponent* owner) : forms::TForm(owner, "Treport16", "report16") {
    setCaption("report16");
}
