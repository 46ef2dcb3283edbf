#pragma once

#include "forms/form.h"

class Treport12 : public forms::TForm {
public:
    explicit Treport12(forms::TComponent* owner);
};

extern Treport12* report12;
