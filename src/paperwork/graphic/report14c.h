#pragma once

#include "forms/form.h"

// "Insert Table": chooses the band that a new table of the designer spans; a stand-in with its
// caption only.
class Treport14c : public forms::TForm {
public:
    explicit Treport14c(forms::TComponent* owner);
};

extern Treport14c* report14c;
