#include "windows/settings/form43.h"

TForm43* Form43 = nullptr;

TForm43::TForm43(forms::TComponent* owner) : forms::TForm(owner, "TForm43", "Form43") { setCaption("Form43"); }
