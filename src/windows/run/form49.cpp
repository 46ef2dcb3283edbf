#include "windows/run/form49.h"

TForm49* Form49 = nullptr;

TForm49::TForm49(forms::TComponent* owner) : forms::TForm(owner, "TForm49", "Form49") {
    setCaption("Ink Coverage for CMYK Colors");
}
