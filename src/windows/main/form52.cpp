#include "windows/main/form52.h"

TForm52* Form52 = nullptr;

TForm52::TForm52(forms::TComponent* owner) : forms::TForm(owner, "TForm52", "Form52") {
    setCaption("Feedback Form");
}
