#include "windows/settings/form4.h"

#include "forms/std_controls.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(forms::TComponent* owner) : forms::TForm(owner, "TForm4", "Form4") {
    setCaption("Settings Details");
    SetBounds(0, 0, 800, 600);

    Edit1 = create<forms::TEdit>("Edit1");
    Edit1->SetBounds(120, 400, 400, 21);
    Edit1->setEnabled(false);
    ComboBox25 = create<forms::TComboBox>("ComboBox25");
    ComboBox25->SetBounds(120, 360, 200, 21);
    Button4 = create<forms::TButton>("Button4");
    Button4->setCaption("OK");
    Button4->SetBounds(620, 540, 75, 25);
}

// The controls go first: while a control goes it leaves its parent's list of children, which is
// part of this window.
