#include "windows/settings/form7.h"

#include "forms/std_controls.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(forms::TComponent* owner) : forms::TForm(owner, "TForm7", "Form7") {
    setCaption("Form7");
    ComboBox1 = create<forms::TComboBox>("ComboBox1");
    ComboBox1->SetBounds(120, 40, 200, 21);
}
