/*
 * Sets up a form that has nothing beyond its caption, and defines the global pointer to it, null
 * at start.
 */
#include "windows/graphic/report1a.h"

Treport1a* report1a = nullptr;

Treport1a::Treport1a(forms::TComponent* owner) : forms::TForm(owner, "Treport1a", "report1a") {
    setCaption("report1a");
}
