#pragma once

#include "forms/form.h"

class Treport17 : public forms::TForm {
public:
    explicit Treport17(forms::TComponent* owner);
};

extern Treport17* report17;
