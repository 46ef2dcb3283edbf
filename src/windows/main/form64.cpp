#include "windows/main/form64.h"

#include "forms/std_controls.h"

TForm64* Form64 = nullptr;

TForm64::TForm64(forms::TComponent* owner) : forms::TForm(owner, "TForm64", "Form64") {
    setCaption("Search Quotes and Jobs");
    ComboBox1 = create<forms::TComboBox>("ComboBox1");
    ComboBox1->SetBounds(120, 40, 160, 21);
}
