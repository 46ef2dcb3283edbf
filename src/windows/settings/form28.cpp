#include "windows/settings/form28.h"

TForm28* Form28 = nullptr;

TForm28::TForm28(forms::TComponent* owner) : forms::TForm(owner, "TForm28", "Form28") {
    setCaption("Form28");
}
