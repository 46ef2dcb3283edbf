#include "windows/settings/form60.h"

#include "forms/std_controls.h"

TForm60* Form60 = nullptr;

TForm60::TForm60(forms::TComponent* owner) : forms::TForm(owner, "TForm60", "Form60") {
    setCaption("Calculate Wide Format Media Density in gsm");
    ComboBox1 = create<forms::TComboBox>("ComboBox1");
    ComboBox1->SetBounds(160, 48, 60, 21);
    ComboBox1->Items().Assign(std::vector<std::string>{"Kg", "lb"});
    ComboBox1->setText("Kg");
}
