#pragma once

#include "windows/graphic/line_dialog.h"

// "Line Properties": the thickness, length, position and colour of one line of the designer. The
// opener ("Edit Line...") fills it, shows it modally and calls OKroutine when it closes with OK.
class Treport4 : public TLineDialog {
public:
    explicit Treport4(forms::TComponent* owner);

    // Applies the dialog to the designer's CurrentElement in the active section.
    void OKroutine();
};

extern Treport4* report4;
