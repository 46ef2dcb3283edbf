#pragma once

#include "forms/form.h"

// "Shape Properties": the designer's shape dialog; a stand-in with its caption only.
class Treport17 : public forms::TForm {
public:
    explicit Treport17(forms::TComponent* owner);
};

extern Treport17* report17;
