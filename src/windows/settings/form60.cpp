#include "windows/settings/form60.h"

TForm60* Form60 = nullptr;

TForm60::TForm60(forms::TComponent* owner) : forms::TForm(owner, "TForm60", "Form60") {
    setCaption("Calculate Wide Format Media Density in gsm");
}
