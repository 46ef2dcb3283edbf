#include "windows/settings/form47.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm47* Form47 = nullptr;

TForm47::TForm47(forms::TComponent* owner) : forms::TForm(owner, "TForm47", "Form47") {
    setCaption("Form47");
    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Thickness (micron) *:", 16, 52, 140);
}
