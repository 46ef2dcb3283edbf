#pragma once

#include "forms/form.h"

class Treport14c : public forms::TForm {
public:
    explicit Treport14c(forms::TComponent* owner);
};

extern Treport14c* report14c;
