#include "windows/settings/form63.h"

TForm63* Form63 = nullptr;

TForm63::TForm63(forms::TComponent* owner) : forms::TForm(owner, "TForm63", "Form63") {
    setCaption("Deleting Item");
}
