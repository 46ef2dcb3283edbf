#include "windows/job/form19.h"

TForm19* Form19 = nullptr;

TForm19::TForm19(forms::TComponent* owner) : forms::TForm(owner, "TForm19", "Form19") {
    setCaption("Address Book");
}
