#include "windows/settings/form9.h"

#include "forms/std_controls.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(forms::TComponent* owner) : forms::TForm(owner, "TForm9", "Form9") {
    setCaption("Cost Details");
    SetBounds(0, 0, 800, 600);

    Button7 = create<forms::TButton>("Button7");
    Button7->setCaption("OK");
    Button7->SetBounds(620, 540, 75, 25);
}

// The controls go first: while a control goes it leaves its parent's list of children, which is
// part of this window.
