#include "windows/settings/form46.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm46* Form46 = nullptr;

TForm46::TForm46(forms::TComponent* owner) : forms::TForm(owner, "TForm46", "Form46") {
    setCaption("Form46");
    const forms::layout::Builder ui(*this);
    ComboBox2 = ui.combo(this, "ComboBox2", 120, 40, 200);
}
