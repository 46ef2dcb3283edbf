#pragma once

#include "forms/form.h"

class TForm59 : public forms::TForm {
public:
    explicit TForm59(forms::TComponent* owner);
};

extern TForm59* Form59;
