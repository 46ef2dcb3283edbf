#include "windows/main/form64.h"

TForm64* Form64 = nullptr;

TForm64::TForm64(forms::TComponent* owner) : forms::TForm(owner, "TForm64", "Form64") {
    setCaption("Search Quotes and Jobs");
}
