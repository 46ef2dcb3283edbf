/*
 * Constructs a captioned form and defines its global pointer, initially null.
 */
#include "paperwork/graphic/report12.h"

Treport12* report12 = nullptr;

Treport12::Treport12(forms::TComponent* owner) : forms::TForm(owner, "Treport12", "report12") {
    setCaption("Loading Report");
}
