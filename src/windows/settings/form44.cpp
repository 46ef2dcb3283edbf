/*
 * Defines a window that sets its caption and nothing else.
 */
#include "windows/settings/form44.h"

TForm44* Form44 = nullptr;

TForm44::TForm44(forms::TComponent* owner) : forms::TForm(owner, "TForm44", "Form44") { setCaption("Form44"); }
