#pragma once

#include "forms/form.h"

// report14: a stand-in window of the graphic paperwork with its design caption only.
class Treport14 : public forms::TForm {
public:
    explicit Treport14(forms::TComponent* owner);
};

extern Treport14* report14;
