#include "windows/settings/form46.h"

TForm46* Form46 = nullptr;

TForm46::TForm46(forms::TComponent* owner) : forms::TForm(owner, "TForm46", "Form46") {
    setCaption("Form46");
}
