#include "windows/job/form20.h"

#include "forms/std_controls.h"

TForm20* Form20 = nullptr;

TForm20::TForm20(forms::TComponent* owner) : forms::TForm(owner, "TForm20", "Form20") {
    setCaption("Contact Details");
    Label7 = create<forms::TLabel>("Label7");
    Label7->SetBounds(16, 200, 120, 13);
    Label7->setCaption("VAT No. (SA Only):");
    Edit7 = create<forms::TEdit>("Edit7");
    Edit7->SetBounds(140, 196, 160, 21);
}
