#include "windows/settings/form22.h"

TForm22* Form22 = nullptr;

TForm22::TForm22(forms::TComponent* owner) : forms::TForm(owner, "TForm22", "Form22") {
    setCaption("Folder Location");
}
