#include "windows/settings/form37.h"

TForm37* Form37 = nullptr;

TForm37::TForm37(forms::TComponent* owner) : forms::TForm(owner, "TForm37", "Form37") {
    setCaption("Form37");
}
