#include "windows/main/form66.h"

TForm66* Form66 = nullptr;

TForm66::TForm66(forms::TComponent* owner) : forms::TForm(owner, "TForm66", "Form66") {
    setCaption("Search Jobs Progress");
}
