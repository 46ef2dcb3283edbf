#include "windows/settings/form59.h"

#include "forms/std_controls.h"

TForm59* Form59 = nullptr;

TForm59::TForm59(forms::TComponent* owner) : forms::TForm(owner, "TForm59", "Form59") {
    setCaption("Form59");
    Label2 = create<forms::TLabel>("Label2");
    Label2->SetBounds(16, 52, 140, 13);
    Label2->setCaption("Roll Width (mm) *:");
    Label3 = create<forms::TLabel>("Label3");
    Label3->SetBounds(16, 80, 140, 13);
    Label3->setCaption("Roll Length (m) *:");
}
