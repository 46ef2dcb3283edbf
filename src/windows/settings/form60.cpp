#include "windows/settings/form60.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm60* Form60 = nullptr;

TForm60::TForm60(forms::TComponent* owner) : forms::TForm(owner, "TForm60", "Form60") {
    setCaption("Calculate Wide Format Media Density in gsm");
    const forms::layout::Builder ui(*this);
    ComboBox1 = ui.combo(this, "ComboBox1", 160, 48, 60, {"Kg", "lb"}, "Kg");
}
