#include "windows/main/form1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(forms::TComponent* owner) : forms::TForm(owner, "TForm1", "Form1") {
    setCaption("Pressvane");
}
