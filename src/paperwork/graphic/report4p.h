#pragma once

#include "forms/form.h"

class Treport4p : public forms::TForm {
public:
    explicit Treport4p(forms::TComponent* owner);
};

extern Treport4p* report4p;
