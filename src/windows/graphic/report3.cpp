/*
 * Sets up a bare form with a caption, and defines the global pointer to it, null at start.
 */
#include "windows/graphic/report3.h"

Treport3* report3 = nullptr;

Treport3::Treport3(forms::TComponent* owner) : forms::TForm(owner, "Treport3", "report3") {
    setCaption("report3");
}
