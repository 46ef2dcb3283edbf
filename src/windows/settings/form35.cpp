#include "windows/settings/form35.h"

TForm35* Form35 = nullptr;

TForm35::TForm35(forms::TComponent* owner) : forms::TForm(owner, "TForm35", "Form35") {
    setCaption("Form35");
}
