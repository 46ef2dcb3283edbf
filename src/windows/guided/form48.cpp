#include "windows/guided/form48.h"

TForm48* Form48 = nullptr;

TForm48::TForm48(forms::TComponent* owner) : forms::TForm(owner, "TForm48", "Form48") {
    setCaption("Form48");
}
