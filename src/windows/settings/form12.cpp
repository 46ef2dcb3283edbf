#include "windows/settings/form12.h"

#include "forms/std_controls.h"

TForm12* Form12 = nullptr;

TForm12::TForm12(forms::TComponent* owner) : forms::TForm(owner, "TForm12", "Form12") {
    setCaption("Form12");
    ComboBox3 = create<forms::TComboBox>("ComboBox3");
    ComboBox3->SetBounds(120, 40, 200, 21);
}
