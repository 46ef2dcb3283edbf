#pragma once

#include "forms/form.h"

class Treport7 : public forms::TForm {
public:
    explicit Treport7(forms::TComponent* owner);
};

extern Treport7* report7;
