#pragma once

#include "windows/graphic/report17_dialog.h"

// "Shape Properties" of the preview: its four shape buttons (mode "new") and the shape items of
// its canvas and caption menus (mode "existing") fill it and show it modally; after OK they call
// OKroutine. The hidden Label14 holds the mode.
class Treport17p : public paperwork::ShapePropertiesDialog {
public:
    explicit Treport17p(forms::TComponent* owner);

    // Mode "existing": writes the dialog into the preview's CurrentElement and its caption, then
    // leaves the preview with no CurrentElement. Mode "new": the preview's CurrentElement becomes
    // the shape drawshapevar makes or reuses, its caption at the section's top edge.
    void OKroutine();

    forms::TLabel* Label14 = nullptr;
};

extern Treport17p* report17p;
