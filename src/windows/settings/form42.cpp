#include "windows/settings/form42.h"

TForm42* Form42 = nullptr;

TForm42::TForm42(forms::TComponent* owner) : forms::TForm(owner, "TForm42", "Form42") { setCaption("Form42"); }
