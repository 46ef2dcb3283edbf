#pragma once

#include "forms/form.h"

class TForm35 : public forms::TForm {
public:
    explicit TForm35(forms::TComponent* owner);
};

extern TForm35* Form35;
