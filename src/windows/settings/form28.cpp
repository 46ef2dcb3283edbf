/*
 * Builds a bare form with a single combo box, which starts empty and is filled from outside.
 */
#include "windows/settings/form28.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm28* Form28 = nullptr;

TForm28::TForm28(forms::TComponent* owner) : forms::TForm(owner, "TForm28", "Form28") {
    setCaption("Form28");
    const forms::layout::Builder ui(*this);
    ComboBox2 = ui.combo(this, "ComboBox2", 120, 40, 200);
}
