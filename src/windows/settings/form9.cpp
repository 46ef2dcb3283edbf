#include "windows/settings/form9.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(forms::TComponent* owner) : forms::TForm(owner, "TForm9", "Form9") {
    setCaption("Cost Details");
}
