#include "windows/settings/form27.h"

TForm27* Form27 = nullptr;

TForm27::TForm27(forms::TComponent* owner) : forms::TForm(owner, "TForm27", "Form27") {
    setCaption("Form27");
}
