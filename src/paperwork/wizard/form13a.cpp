#include "paperwork/wizard/form13a.h"

TForm13a* Form13a = nullptr;

TForm13a::TForm13a(forms::TComponent* owner) : forms::TForm(owner, "TForm13a", "Form13a") {
    setCaption("Insert Variable");
}
