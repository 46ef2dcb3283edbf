#pragma once

#include "forms/form.h"

class Treport1_p : public forms::TForm {
public:
    explicit Treport1_p(forms::TComponent* owner);
};

extern Treport1_p* report1_p;
