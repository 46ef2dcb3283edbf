#pragma once

#include "windows/graphic/report5_dialog.h"

// "Image Properties": the preview's image dialog, shown modally by the preview's "Insert Image..."
// (mode "new") and "Edit Image..." (mode "existing"); after OK the opener calls OKroutine. The top
// row stands above the left row; positions are unscrolled pixels of the page from its origin.
class Treport5p : public paperwork::ImagePropertiesDialog {
public:
    explicit Treport5p(forms::TComponent* owner);

    // Mode "existing": applies position, size and picture to the preview's CurrentElement. Mode
    // "new": the preview's CurrentElement becomes the image drawimage makes or reuses for it.
    void OKroutine();
};

extern Treport5p* report5p;
