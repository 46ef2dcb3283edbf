#pragma once

#include "forms/form.h"

// "Shape Properties": the shape dialog of the graphic report preview; a stand-in with its caption
// only.
class Treport17p : public forms::TForm {
public:
    explicit Treport17p(forms::TComponent* owner);
};

extern Treport17p* report17p;
