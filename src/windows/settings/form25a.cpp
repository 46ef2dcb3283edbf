#include "windows/settings/form25a.h"

TForm25a* Form25a = nullptr;

TForm25a::TForm25a(forms::TComponent* owner) : forms::TForm(owner, "TForm25a", "Form25a") {
    setCaption("Stock Import");
}
