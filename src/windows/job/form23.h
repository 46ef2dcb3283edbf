#pragma once

#include "forms/form.h"

class TForm23 : public forms::TForm {
public:
    explicit TForm23(forms::TComponent* owner);
};

extern TForm23* Form23;
