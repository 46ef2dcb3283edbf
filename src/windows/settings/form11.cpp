#include "windows/settings/form11.h"

TForm11* Form11 = nullptr;

TForm11::TForm11(forms::TComponent* owner) : forms::TForm(owner, "TForm11", "Form11") {
    setCaption("Form11");
}
