#include "windows/main/form69.h"

TForm69* Form69 = nullptr;

TForm69::TForm69(forms::TComponent* owner) : forms::TForm(owner, "TForm69", "Form69") {
    setCaption("Missing information for this software");
}
