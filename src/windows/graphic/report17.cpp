/*
 * Adds to the shared shape dialog the step that writes its entries to the designer's selected
 * shape.
 */
#include "windows/graphic/report17.h"

#include "windows/graphic/report1.h"

Treport17* report17 = nullptr;

Treport17::Treport17(forms::TComponent* owner) : paperwork::ShapePropertiesDialog(owner, "Treport17", "report17") {}

void Treport17::OKroutine() {
    auto* shape = dynamic_cast<forms::TShape*>(report1->CurrentElement);
    // The cast gives null for no element or another kind.
    if (!shape) return;
    const int s = report1->activeSectionIndex();
    applyTo(*shape, report1->captionOf(*shape), *report1->Sections[static_cast<std::size_t>(s)].Shapeend);
}
