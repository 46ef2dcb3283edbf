#include "windows/settings/form33.h"

TForm33* Form33 = nullptr;

TForm33::TForm33(forms::TComponent* owner) : forms::TForm(owner, "TForm33", "Form33") {
    setCaption("Imperial Paper Basic Weights");
}
