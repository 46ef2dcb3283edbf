#pragma once

#include "forms/form.h"

// report1a: a helper window of the graphic paperwork with its design caption only.
class Treport1a : public forms::TForm {
public:
    explicit Treport1a(forms::TComponent* owner);
};

extern Treport1a* report1a;
