/*
 * Configures the shared image dialog for the designer and applies its result there.
 */
#include "windows/graphic/report5.h"

#include "forms/ext_controls.h"
#include "windows/graphic/report1.h"

Treport5* report5 = nullptr;

Treport5::Treport5(forms::TComponent* owner)
    : paperwork::ImagePropertiesDialog(owner, "Treport5", "report5",
                                       {.topRowFirst = false, .noFileMessage = "No image file has been selected"}) {}

void Treport5::OKroutine() {
    auto* image = dynamic_cast<forms::TImage*>(report1->CurrentElement);
    // With no current element, or one that is not an image, the cast gives null and nothing
    // changes.
    if (!image) return;
    applyTo(*image, *report1->activeSection().Shapeend);
}
