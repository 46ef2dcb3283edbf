/*
 * Gives the shared line dialog the preview's narrower measurements and sends its result to the
 * preview's current element.
 */
#include "windows/graphic/report4p.h"

#include "forms/ext_controls.h"
#include "windows/graphic/report1_p.h"

Treport4p* report4p = nullptr;

namespace {

// The labels have set widths, 136 and 120, where the designer's layout has them measured from
// their captions. A longer caption therefore needs the label width and the field's left edge
// changed together.
constexpr TLineDialog::Layout kLayout{.width = 219,
                                      .height = 234,
                                      .lengthCaption = "Length: (In Screen Pixels):",
                                      .labelWidth = 136,
                                      .fieldLeft = 152,
                                      .fieldWidth = 49,
                                      .group = {8, 64, 203, 134},
                                      .groupLabelWidth = 120,
                                      .groupFieldLeft = 136,
                                      .groupFieldWidth = 49,
                                      .colourButton = {8, 140},
                                      .swatch = {92, 140, 117, 165},
                                      .ok = {48, 172},
                                      .cancel = {128, 172}};

}  // namespace

Treport4p::Treport4p(forms::TComponent* owner) : TLineDialog(owner, "Treport4p", "report4p", kLayout) {}

// Needs report1_p to exist. The origin marker is taken straight from it, with no lookup of an
// active section.
void Treport4p::OKroutine() { applyTo(report1_p->CurrentElement, *report1_p->Shapeend); }
