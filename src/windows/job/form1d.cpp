#include "windows/job/form1d.h"

Tform1d* form1d = nullptr;

Tform1d::Tform1d(forms::TComponent* owner) : forms::TForm(owner, "Tform1d", "form1d") {
    setCaption("Confirm");
}
