/*
 * Builds a form that sets nothing beyond its own caption.
 */
#include "windows/settings/form34.h"

TForm34* Form34 = nullptr;

TForm34::TForm34(forms::TComponent* owner) : forms::TForm(owner, "TForm34", "Form34") {
    setCaption("Form34");
}
