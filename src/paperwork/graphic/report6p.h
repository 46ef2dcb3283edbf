#pragma once

#include "forms/form.h"

// "Text Properties": the text dialog of the graphic report preview; a stand-in with its caption
// only.
class Treport6p : public forms::TForm {
public:
    explicit Treport6p(forms::TComponent* owner);
};

extern Treport6p* report6p;
