#include "windows/main/form65.h"

TForm65* Form65 = nullptr;

TForm65::TForm65(forms::TComponent* owner) : forms::TForm(owner, "TForm65", "Form65") {
    setCaption("Print Table Options");
}
