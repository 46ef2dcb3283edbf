#include "windows/main/form29.h"

TForm29* Form29 = nullptr;

TForm29::TForm29(forms::TComponent* owner) : forms::TForm(owner, "TForm29", "Form29") {
    setCaption("Next Available Number");
}
