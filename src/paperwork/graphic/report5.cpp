#include "paperwork/graphic/report5.h"

Treport5* report5 = nullptr;

Treport5::Treport5(forms::TComponent* owner) : forms::TForm(owner, "Treport5", "report5") {
    setCaption("Image Properties");
}
