#include "windows/settings/form31.h"

#include "forms/std_controls.h"

TForm31* Form31 = nullptr;

TForm31::TForm31(forms::TComponent* owner) : forms::TForm(owner, "TForm31", "Form31") {
    setCaption("Form31");
    Label5 = create<forms::TLabel>("Label5");
    Label5->SetBounds(16, 52, 120, 13);
    Label5->setCaption("Cost per Kg *:");
}
