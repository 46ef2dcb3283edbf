#include "windows/settings/form61.h"

TForm61* Form61 = nullptr;

TForm61::TForm61(forms::TComponent* owner) : forms::TForm(owner, "TForm61", "Form61") {
    setCaption("Form61");
}
