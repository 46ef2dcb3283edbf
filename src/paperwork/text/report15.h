#pragma once

#include "forms/form.h"

class TReport15 : public forms::TForm {
public:
    explicit TReport15(forms::TComponent* owner);
};

extern TReport15* Report15;
