#include "windows/run/form2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(forms::TComponent* owner) : forms::TForm(owner, "TForm2", "Form2") {
    setCaption("Run Details");
}
