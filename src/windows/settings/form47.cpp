#include "windows/settings/form47.h"

#include "forms/std_controls.h"

TForm47* Form47 = nullptr;

TForm47::TForm47(forms::TComponent* owner) : forms::TForm(owner, "TForm47", "Form47") {
    setCaption("Form47");
    Label1 = create<forms::TLabel>("Label1");
    Label1->SetBounds(16, 52, 140, 13);
    Label1->setCaption("Thickness (micron) *:");
}
