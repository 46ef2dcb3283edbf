#pragma once

#include "forms/form.h"

class Treport4 : public forms::TForm {
public:
    explicit Treport4(forms::TComponent* owner);
};

extern Treport4* report4;
