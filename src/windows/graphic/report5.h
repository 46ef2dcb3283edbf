#pragma once

#include "windows/graphic/report5_dialog.h"

// "Image Properties": the designer's image dialog, shown modally by the designer's "Insert Image..."
// and "Edit Image..."; after OK the opener calls OKroutine, which applies the dialog to the
// designer's CurrentElement. The left row stands above the top row.
class Treport5 : public paperwork::ImagePropertiesDialog {
public:
    explicit Treport5(forms::TComponent* owner);

    // Applies position, size and picture to the designer's CurrentElement, a pool image, from the
    // active section's origin.
    void OKroutine();
};

extern Treport5* report5;
