#pragma once

#include "forms/form.h"

// "Line Properties": the line dialog of the graphic report preview; a stand-in with its caption
// only.
class Treport4p : public forms::TForm {
public:
    explicit Treport4p(forms::TComponent* owner);
};

extern Treport4p* report4p;
