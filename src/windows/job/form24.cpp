/*
 * Defines a window that adds no controls and no handlers.
 */
#include "windows/job/form24.h"

TForm24* Form24 = nullptr;

TForm24::TForm24(forms::TComponent* owner) : forms::TForm(owner, "TForm24", "Form24") {
    setCaption("Form24");
}
