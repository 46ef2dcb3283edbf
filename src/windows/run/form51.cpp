#include "windows/run/form51.h"

TForm51* Form51 = nullptr;

TForm51::TForm51(forms::TComponent* owner) : forms::TForm(owner, "TForm51", "Form51") {
    setCaption("Custom Size");
}
