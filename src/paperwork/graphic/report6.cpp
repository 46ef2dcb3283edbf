#include "paperwork/graphic/report6.h"

Treport6* report6 = nullptr;

Treport6::Treport6(forms::TComponent* owner) : forms::TForm(owner, "Treport6", "report6") {
    setCaption("Text Properties");
}
