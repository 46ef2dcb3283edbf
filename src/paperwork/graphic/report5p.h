#pragma once

#include "forms/form.h"

class Treport5p : public forms::TForm {
public:
    explicit Treport5p(forms::TComponent* owner);
};

extern Treport5p* report5p;
