#pragma once

#include "forms/form.h"

// report16: a stand-in window of the graphic paperwork with its design caption only.
class Treport16 : public forms::TForm {
public:
    explicit Treport16(forms::TComponent* owner);
};

extern Treport16* report16;
