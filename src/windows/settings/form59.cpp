#include "windows/settings/form59.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm59* Form59 = nullptr;

TForm59::TForm59(forms::TComponent* owner) : forms::TForm(owner, "TForm59", "Form59") {
    setCaption("Form59");
    const forms::layout::Builder ui(*this);
    Label2 = ui.label(this, "Label2", "Roll Width (mm) *:", 16, 52, 140);
    Label3 = ui.label(this, "Label3", "Roll Length (m) *:", 16, 80, 140);
}
