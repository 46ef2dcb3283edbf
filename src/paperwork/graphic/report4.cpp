#include "paperwork/graphic/report4.h"

Treport4* report4 = nullptr;

Treport4::Treport4(forms::TComponent* owner) : forms::TForm(owner, "Treport4", "report4") {
    setCaption("Line Properties");
}
