#include "windows/main/form18.h"

TForm18* Form18 = nullptr;

TForm18::TForm18(forms::TComponent* owner) : forms::TForm(owner, "TForm18", "Form18") {
    setCaption("Welcome To Pressvane");
}
