#include "windows/main/form26a.h"

TForm26a* Form26a = nullptr;

TForm26a::TForm26a(forms::TComponent* owner) : forms::TForm(owner, "TForm26a", "Form26a") {
    setCaption("Transferring Files");
}
