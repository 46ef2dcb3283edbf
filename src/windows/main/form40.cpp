#include "windows/main/form40.h"

TForm40* Form40 = nullptr;

TForm40::TForm40(forms::TComponent* owner) : forms::TForm(owner, "TForm40", "Form40") {
    setCaption("Exporting Jobs");
}
