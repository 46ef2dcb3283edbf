/*
 * Constructs a form with a caption; the constructor does not assign report10.
 */
#include "paperwork/graphic/report10.h"

Treport10* report10 = nullptr;

Treport10::Treport10(forms::TComponent* owner) : forms::TForm(owner, "Treport10", "report10") {
    setCaption("Variable Type");
}
