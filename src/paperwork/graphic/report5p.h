#pragma once

#include "forms/form.h"

// "Image Properties": the image dialog of the graphic report preview; a stand-in with its caption
// only.
class Treport5p : public forms::TForm {
public:
    explicit Treport5p(forms::TComponent* owner);
};

extern Treport5p* report5p;
