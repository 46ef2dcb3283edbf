#include "windows/main/form56.h"

TForm56* Form56 = nullptr;

TForm56::TForm56(forms::TComponent* owner) : forms::TForm(owner, "TForm56", "Form56") {
    setCaption("Recover Settings");
}
