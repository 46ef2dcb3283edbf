#pragma once

#include "forms/form.h"

class TForm4 : public forms::TForm {
public:
    explicit TForm4(forms::TComponent* owner);
};

extern TForm4* Form4;
