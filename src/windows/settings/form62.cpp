#include "windows/settings/form62.h"

TForm62* Form62 = nullptr;

TForm62::TForm62(forms::TComponent* owner) : forms::TForm(owner, "TForm62", "Form62") {
    setCaption("Checking Files");
}
