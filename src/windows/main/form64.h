#pragma once

#include "forms/form.h"

class TForm64 : public forms::TForm {
public:
    explicit TForm64(forms::TComponent* owner);
};

extern TForm64* Form64;
