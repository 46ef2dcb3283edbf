#include "windows/settings/form35.h"

#include "forms/std_controls.h"

TForm35* Form35 = nullptr;

TForm35::TForm35(forms::TComponent* owner) : forms::TForm(owner, "TForm35", "Form35") {
    setCaption("Form35");
    Label15 = create<forms::TLabel>("Label15");
    Label15->SetBounds(16, 300, 120, 13);
    Label15->setCaption("are in Kg");
}
