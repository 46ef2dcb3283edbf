#pragma once

#include "forms/form.h"

class Treport1 : public forms::TForm {
public:
    explicit Treport1(forms::TComponent* owner);
};

extern Treport1* report1;
