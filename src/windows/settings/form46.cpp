#include "windows/settings/form46.h"

#include "forms/std_controls.h"

TForm46* Form46 = nullptr;

TForm46::TForm46(forms::TComponent* owner) : forms::TForm(owner, "TForm46", "Form46") {
    setCaption("Form46");
    ComboBox2 = create<forms::TComboBox>("ComboBox2");
    ComboBox2->SetBounds(120, 40, 200, 21);
}
