#include "windows/job/form20.h"

TForm20* Form20 = nullptr;

TForm20::TForm20(forms::TComponent* owner) : forms::TForm(owner, "TForm20", "Form20") {
    setCaption("Contact Details");
}
