#include "windows/settings/form28.h"

#include "forms/std_controls.h"

TForm28* Form28 = nullptr;

TForm28::TForm28(forms::TComponent* owner) : forms::TForm(owner, "TForm28", "Form28") {
    setCaption("Form28");
    ComboBox2 = create<forms::TComboBox>("ComboBox2");
    ComboBox2->SetBounds(120, 40, 200, 21);
}
