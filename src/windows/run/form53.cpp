#include "windows/run/form53.h"

TForm53* Form53 = nullptr;

TForm53::TForm53(forms::TComponent* owner) : forms::TForm(owner, "TForm53", "Form53") {
    setCaption("Form53");
}
