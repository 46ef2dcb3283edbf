#include "windows/main/form68.h"

TForm68* Form68 = nullptr;

TForm68::TForm68(forms::TComponent* owner) : forms::TForm(owner, "TForm68", "Form68") {
    setCaption("About Quellvane");
}
