#pragma once

#include "forms/form.h"

class Treport10 : public forms::TForm {
public:
    explicit Treport10(forms::TComponent* owner);
};

extern Treport10* report10;
