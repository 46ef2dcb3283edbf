#include "windows/settings/form37.h"

#include "forms/std_controls.h"

TForm37* Form37 = nullptr;

TForm37::TForm37(forms::TComponent* owner) : forms::TForm(owner, "TForm37", "Form37") {
    setCaption("Form37");
    ComboBox1 = create<forms::TComboBox>("ComboBox1");
    ComboBox1->SetBounds(16, 40, 200, 21);
    ComboBox2 = create<forms::TComboBox>("ComboBox2");
    ComboBox2->SetBounds(16, 68, 200, 21);
    ComboBox3 = create<forms::TComboBox>("ComboBox3");
    ComboBox3->SetBounds(16, 96, 200, 21);
    ComboBox4 = create<forms::TComboBox>("ComboBox4");
    ComboBox4->SetBounds(16, 124, 200, 21);
    ComboBox5 = create<forms::TComboBox>("ComboBox5");
    ComboBox5->SetBounds(16, 152, 200, 21);
}
