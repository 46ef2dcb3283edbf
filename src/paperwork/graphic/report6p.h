#pragma once

#include "forms/form.h"

class Treport6p : public forms::TForm {
public:
    explicit Treport6p(forms::TComponent* owner);
};

extern Treport6p* report6p;
