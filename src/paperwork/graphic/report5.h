#pragma once

#include "forms/form.h"

class Treport5 : public forms::TForm {
public:
    explicit Treport5(forms::TComponent* owner);
};

extern Treport5* report5;
