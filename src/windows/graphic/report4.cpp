/*
 * Gives the shared line dialog the designer's measurements and sends its result to the designer's
 * current element.
 */
#include "windows/graphic/report4.h"

#include "forms/ext_controls.h"
#include "windows/graphic/report1.h"

Treport4* report4 = nullptr;

namespace {

// Labels measured from their captions, fields beside them, the colour at the right.
constexpr TLineDialog::Layout kLayout{.width = 352,
                                      .height = 208,
                                      .lengthCaption = "Length (In Screen Pixels):",
                                      .labelWidth = -1,
                                      .fieldLeft = 196,
                                      .fieldWidth = 60,
                                      .group = {8, 68, 234, 140},
                                      .groupLabelWidth = -1,
                                      .groupFieldLeft = 162,
                                      .groupFieldWidth = 56,
                                      .colourButton = {266, 16},
                                      .swatch = {266, 46, 341, 67},
                                      .ok = {186, 150},
                                      .cancel = {266, 150}};

}  // namespace

// The whole window comes from the layout passed here; kLayout has static storage, so it outlives
// every form built from it.
Treport4::Treport4(forms::TComponent* owner) : TLineDialog(owner, "Treport4", "report4", kLayout) {}

// Needs report1 to exist. The section is looked up at the call, so the origin is the Shapeend of
// the section active after OK, not of the one active when the dialog opened.
void Treport4::OKroutine() { applyTo(report1->CurrentElement, *report1->activeSection().Shapeend); }
