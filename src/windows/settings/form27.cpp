#include "windows/settings/form27.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm27* Form27 = nullptr;

TForm27::TForm27(forms::TComponent* owner) : forms::TForm(owner, "TForm27", "Form27") {
    setCaption("Form27");
    const forms::layout::Builder ui(*this);
    ComboBox2 = ui.combo(this, "ComboBox2", 120, 40, 200);
}
