#include "windows/settings/form41.h"

TForm41* Form41 = nullptr;

TForm41::TForm41(forms::TComponent* owner) : forms::TForm(owner, "TForm41", "Form41") { setCaption("Form41"); }
