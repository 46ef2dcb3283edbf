#include "windows/settings/form27.h"

#include "forms/std_controls.h"

TForm27* Form27 = nullptr;

TForm27::TForm27(forms::TComponent* owner) : forms::TForm(owner, "TForm27", "Form27") {
    setCaption("Form27");
    ComboBox2 = create<forms::TComboBox>("ComboBox2");
    ComboBox2->SetBounds(120, 40, 200, 21);
}
