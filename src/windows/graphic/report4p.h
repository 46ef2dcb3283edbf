#pragma once

#include "windows/graphic/line_dialog.h"

// "Line Properties" of the preview's page: the designer's line dialog in a narrower window, the
// colour and the buttons under the position. "Edit Line..." of the preview fills it, shows it
// modally and calls OKroutine when it closes with OK.
class Treport4p : public TLineDialog {
public:
    explicit Treport4p(forms::TComponent* owner);

    // Applies the dialog to the preview's CurrentElement, placed through the page's origin marker.
    void OKroutine();
};

extern Treport4p* report4p;
