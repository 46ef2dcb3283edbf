#include "windows/main/form5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(forms::TComponent* owner) : forms::TForm(owner, "TForm5", "Form5") {
    setCaption("About this Software");
}
