#include "paperwork/text/form3b.h"

TForm3b* Form3b = nullptr;

TForm3b::TForm3b(forms::TComponent* owner) : forms::TForm(owner, "TForm3b", "Form3b") {
    setCaption("Form3b");
}
