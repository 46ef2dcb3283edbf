#include "windows/run/form32.h"

TForm32* Form32 = nullptr;

TForm32::TForm32(forms::TComponent* owner) : forms::TForm(owner, "TForm32", "Form32") {
    setCaption("Form32");
}
