#pragma once

#include "windows/graphic/report17_dialog.h"

// "Shape Properties" of the designer: the shape buttons of the section toolbars
// (Treport1::launchshape) and the shape items of the canvas and caption menus
// (Treport1::EditRectangle1Click) fill it and show it modally; after OK they call OKroutine.
class Treport17 : public paperwork::ShapePropertiesDialog {
public:
    explicit Treport17(forms::TComponent* owner);

    // Applies the dialog to the designer's CurrentElement (a pool shape of the active section) and
    // its caption label, which is placed on the shape.
    void OKroutine();
};

extern Treport17* report17;
