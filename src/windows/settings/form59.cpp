#include "windows/settings/form59.h"

TForm59* Form59 = nullptr;

TForm59::TForm59(forms::TComponent* owner) : forms::TForm(owner, "TForm59", "Form59") {
    setCaption("Form59");
}
