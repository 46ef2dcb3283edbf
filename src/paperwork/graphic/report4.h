#pragma once

#include "forms/form.h"

// "Line Properties": the designer's line dialog; a stand-in with its caption only.
class Treport4 : public forms::TForm {
public:
    explicit Treport4(forms::TComponent* owner);
};

extern Treport4* report4;
