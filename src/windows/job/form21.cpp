#include "windows/job/form21.h"

TForm21* Form21 = nullptr;

TForm21::TForm21(forms::TComponent* owner) : forms::TForm(owner, "TForm21", "Form21") {
    setCaption("Address Book");
}
