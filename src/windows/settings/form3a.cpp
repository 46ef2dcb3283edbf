#include "windows/settings/form3a.h"

TForm3a* Form3a = nullptr;

TForm3a::TForm3a(forms::TComponent* owner) : forms::TForm(owner, "TForm3a", "Form3a") {
    setCaption("Form3a");
}
