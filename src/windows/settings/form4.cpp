#include "windows/settings/form4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(forms::TComponent* owner) : forms::TForm(owner, "TForm4", "Form4") {
    setCaption("Settings Details");
}
