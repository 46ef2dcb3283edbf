#include "windows/settings/form43.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm43* Form43 = nullptr;

TForm43::TForm43(forms::TComponent* owner) : forms::TForm(owner, "TForm43", "Form43") {
    setCaption("Form43");
    const forms::layout::Builder ui(*this);
    ComboBox1 = ui.combo(this, "ComboBox1", 136, 104, 145);
}
