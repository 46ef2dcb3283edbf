#include "windows/settings/form47.h"

TForm47* Form47 = nullptr;

TForm47::TForm47(forms::TComponent* owner) : forms::TForm(owner, "TForm47", "Form47") {
    setCaption("Form47");
}
