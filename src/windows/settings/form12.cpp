#include "windows/settings/form12.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm12* Form12 = nullptr;

TForm12::TForm12(forms::TComponent* owner) : forms::TForm(owner, "TForm12", "Form12") {
    setCaption("Form12");
    const forms::layout::Builder ui(*this);
    ComboBox3 = ui.combo(this, "ComboBox3", 120, 40, 200);
}
