#include "windows/main/form6.h"

TForm6* Form6 = nullptr;

TForm6::TForm6(forms::TComponent* owner) : forms::TForm(owner, "TForm6", "Form6") {
    setCaption("Work In Progress");
}
