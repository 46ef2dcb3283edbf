#include "windows/run/form38.h"

TForm38* Form38 = nullptr;

TForm38::TForm38(forms::TComponent* owner) : forms::TForm(owner, "TForm38", "Form38") {
    setCaption("Labor Cost Calculator");
}
