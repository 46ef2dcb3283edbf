#pragma once

#include "forms/form.h"

class Treport17p : public forms::TForm {
public:
    explicit Treport17p(forms::TComponent* owner);
};

extern Treport17p* report17p;
