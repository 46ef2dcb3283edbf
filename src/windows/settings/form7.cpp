#include "windows/settings/form7.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(forms::TComponent* owner) : forms::TForm(owner, "TForm7", "Form7") {
    setCaption("Form7");
}
