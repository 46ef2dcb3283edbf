#pragma once

#include "forms/form.h"

class Treport6 : public forms::TForm {
public:
    explicit Treport6(forms::TComponent* owner);
};

extern Treport6* report6;
