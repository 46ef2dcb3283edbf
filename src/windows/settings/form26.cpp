#include "windows/settings/form26.h"

TForm26* Form26 = nullptr;

TForm26::TForm26(forms::TComponent* owner) : forms::TForm(owner, "TForm26", "Form26") {
    setCaption("Transferring Files Across");
}
