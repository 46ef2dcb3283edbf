#include "windows/settings/form7.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(forms::TComponent* owner) : forms::TForm(owner, "TForm7", "Form7") {
    setCaption("Form7");
    const forms::layout::Builder ui(*this);
    ComboBox1 = ui.combo(this, "ComboBox1", 120, 40, 200);
}
