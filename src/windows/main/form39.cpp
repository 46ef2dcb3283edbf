#include "windows/main/form39.h"

TForm39* Form39 = nullptr;

TForm39::TForm39(forms::TComponent* owner) : forms::TForm(owner, "TForm39", "Form39") {
    setCaption("Export Jobs Details");
}
