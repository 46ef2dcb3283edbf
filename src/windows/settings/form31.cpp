#include "windows/settings/form31.h"

TForm31* Form31 = nullptr;

TForm31::TForm31(forms::TComponent* owner) : forms::TForm(owner, "TForm31", "Form31") {
    setCaption("Form31");
}
