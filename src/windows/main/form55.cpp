#include "windows/main/form55.h"

TForm55* Form55 = nullptr;

TForm55::TForm55(forms::TComponent* owner) : forms::TForm(owner, "TForm55", "Form55") {
    setCaption("Form55");
}
