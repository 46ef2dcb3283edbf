#include "startup/form1a.h"

TForm1a* Form1a = nullptr;

TForm1a::TForm1a(forms::TComponent* owner) : forms::TForm(owner, "TForm1a", "Form1a") {
    setCaption("Form1a");
}
