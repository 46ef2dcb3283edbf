/*
 * Configures the shared image dialog for the preview and applies its result there, either through
 * drawimage or onto the current image.
 */
#include "windows/graphic/report5p.h"

#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "windows/graphic/report1_p.h"

Treport5p* report5p = nullptr;

Treport5p::Treport5p(forms::TComponent* owner)
    : paperwork::ImagePropertiesDialog(owner, "Treport5p", "report5p",
                                       {.topRowFirst = true, .noFileMessage = "No Image File has been selected"}) {}

void Treport5p::OKroutine() {
    // The hidden mode label decides: a new image has no element yet, so drawimage's result becomes
    // the current one.
    if (Label5->Caption() == "new") {
        report1_p->CurrentElement =
            report1_p->drawimage(enteredLeft(), enteredTop(), enteredWidth(), enteredHeight(), Image1->Picture());
        return;
    }
    // An element that is not an image is left alone.
    if (auto* image = dynamic_cast<forms::TImage*>(report1_p->CurrentElement)) applyTo(*image, *report1_p->Shapeend);
}
