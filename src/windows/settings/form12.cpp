#include "windows/settings/form12.h"

TForm12* Form12 = nullptr;

TForm12::TForm12(forms::TComponent* owner) : forms::TForm(owner, "TForm12", "Form12") {
    setCaption("Form12");
}
